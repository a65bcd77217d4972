/*
 * Links a piece of equipment to its row and works out what it adds to its wearer. LoadInit does
 * not touch the battle sums, so UpdatePropAddValue must be called once the rolled properties are
 * in place, and again when they change.
 */
#include "data/values/EquipVo.h"

#include "data/ItemUtl.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/values/PropType.h"

namespace data {

void EquipVo::LoadInit() {
    dicVo = Tables().EquipDicTable().GetEquipDicVoByEquipId(equipId);
}

bool EquipVo::HasRow() const {
    return Tables().EquipDicTable().GetEquipDicVoByEquipId(equipId) != nullptr;
}

void EquipVo::UpdatePropAddValue() {
    // The loop only adds, so without this a second call would double the sums.
    ClearSums();
    for (const EquipPropPtr& prop : equipPropVos) {
        switch (prop->propType) {
            using enum tables::SkillEffectType;
            case ID_1: attSpeedAdd += prop->addValue; break;
            case ID_2: attAdd += prop->addValue; break;
            case ID_4: hpAdd += prop->addValue; break;
            case ID_5: criticalRateAdd += prop->addValue; break;
            case ID_6: criticalHitRateAdd += prop->addValue; break;
            case ID_7: missRateAdd += prop->addValue; break;
            case ID_8: attRangeAdd += prop->addValue; break;
            // Each roll is truncated before it is added: two rolls of 1.6 give 2, not 3.
            case ID_9: attNumAdd = SaturatingAdd(attNumAdd, Truncate(prop->addValue)); break;
            // Rolled properties of other types leave the sums alone.
            default: break;
        }
    }
}

int EquipVo::GetEquipBasePropAddValue(tables::GeneralPropType type) const {
    const tables::EquipDicVo& row = Linked(dicVo);
    return ByPropType(type, row.Command, row.Force, row.Intelligence);
}

int EquipVo::GetEquipAllPropValue(tables::GeneralPropType type) const {
    // Intensity counts in full for each property: a row value of 20 with intensity 3 gives 23.
    return SaturatingAdd(GetEquipBasePropAddValue(type), intensity);
}

int EquipVo::GetNextIntensityPropAddValue() const {
    return SaturatingAdd(intensity, 1);
}

ItemList EquipVo::UpgradeCost() const {
    const tables::EquipDicVo& row = Linked(dicVo);
    return ItemUtl::ParseCondition(row.UpgradeCost, row.UpgradeCostAdd, SaturatingAdd(intensity, 1));
}

}  // namespace data
