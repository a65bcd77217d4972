#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/EquipType.h"
#include "tables/ids/SkillEffectType.h"
#include "tables/ids/SuitId.h"
#include "tables/ids/UnitType.h"

namespace tables {

/// A property that a new piece may roll.
struct EquipPropRandom {
    SkillEffectType PropType{};
    float Min = 0;         ///< Lower bound at level 1.
    float Max = 0;         ///< Upper bound at level 1.
    int LvAddType = 0;     ///< How the bounds grow with the level: 1 by a sum, 2 by a percentage.
    float LvAddValue = 0;  ///< The growth for each level above 1.

    static constexpr std::string_view kSchemaName = "equip.EquipPropRandom";
    static void Describe(auto& field) {
        field("propType", &EquipPropRandom::PropType);
        field("min", &EquipPropRandom::Min);
        field("max", &EquipPropRandom::Max);
        field("lvAddType", &EquipPropRandom::LvAddType);
        field("lvAddValue", &EquipPropRandom::LvAddValue);
    }
};

/// A kind of equipment.
struct EquipDicVo {
    int Id = 0;
    tables::EquipType EquipType{};
    std::string Name;
    int Quality = 0;              ///< 1 to 4.
    int Price = 0;                ///< Coins paid when it is sold.
    tables::UnitType UnitType{};  ///< Who may wear it; TYPE_11 fits everyone.
    std::vector<EquipPropRandom> PropRandoms;
    int PropNum = 0;   ///< Rolls of a new piece, once its slot's technology is unlocked.
    std::string Icon;  ///< An item of the common UI package.
    std::string Desc;
    tables::SuitId SuitId{};
    int SkillsId = 0;
    int Command = 0;
    int Force = 0;
    int Intelligence = 0;
    int Random = 0;
    ItemBean ExchangeItem;
    std::vector<ItemBean> UpgradeCost;     ///< The price of the first intensity step.
    std::vector<ItemBean> UpgradeCostAdd;  ///< What each further step adds to it, matched by item.

    static constexpr std::string_view kSchemaName = "EquipDicVo";
    static void Describe(auto& field) {
        field("id", &EquipDicVo::Id);
        field("equipType", &EquipDicVo::EquipType);
        field("name", &EquipDicVo::Name);
        field("quality", &EquipDicVo::Quality);
        field("price", &EquipDicVo::Price);
        field("unitType", &EquipDicVo::UnitType);
        field("propRandoms", &EquipDicVo::PropRandoms);
        field("propNum", &EquipDicVo::PropNum);
        field("icon", &EquipDicVo::Icon);
        field("desc", &EquipDicVo::Desc);
        field("SuitId", &EquipDicVo::SuitId);
        field("SkillsId", &EquipDicVo::SkillsId);
        field("command", &EquipDicVo::Command);
        field("force", &EquipDicVo::Force);
        field("intelligence", &EquipDicVo::Intelligence);
        field("random", &EquipDicVo::Random);
        field("exchangeItem", &EquipDicVo::ExchangeItem);
        field("upgradeCost", &EquipDicVo::UpgradeCost);
        field("upgradeCostAdd", &EquipDicVo::UpgradeCostAdd);
    }
};

/// Everything that a general can wear.
class EquipDicTable : public Table<EquipDicVo> {
public:
    static constexpr std::string_view kName = "EquipDicTable";
    using Table::Table;

    [[nodiscard]] const EquipDicVo* GetEquipDicVoByEquipId(int equipId) const;
    [[nodiscard]] Rows GetEquipDicVoByQuality(int quality) const;
    [[nodiscard]] Rows GetEquipDicVoByEquipType(EquipType equipType) const;
};

}  // namespace tables
