#pragma once

#include "data/values/BattleSums.h"
#include "data/values/Fwd.h"
#include "data/values/IDataVo.h"
#include "tables/EquipDicTable.h"
#include "tables/ids/GeneralPropType.h"

namespace data {

/// One rolled property of a piece of equipment.
struct EquipPropVo {
    tables::SkillEffectType propType{};
    float addValue = 0;

    static void Describe(auto& field) {
        field("propType", &EquipPropVo::propType);
        field("addValue", &EquipPropVo::addValue);
    }
};

/// One piece of equipment.
struct EquipVo final : IDataVo, BattleSums {
    int keyId = 0;  ///< Unique among the player's pieces.
    int level = 0;
    int equipId = 0;
    int generalId = 0;  ///< The wearer; 0 or less for none.
    int intensity = 0;  ///< Upgrades bought; each adds 1 to all three properties.
    EquipPropList equipPropVos;
    const tables::EquipDicVo* dicVo = nullptr;

    void LoadInit() override;
    [[nodiscard]] bool HasRow() const;
    /// Rebuilds the battle sums from the rolled properties.
    void UpdatePropAddValue();

    [[nodiscard]] bool IsUsed() const { return generalId > 0; }
    [[nodiscard]] int AllCommand() const { return GetEquipAllPropValue(tables::GeneralPropType::COMMAND); }
    [[nodiscard]] int AllForce() const { return GetEquipAllPropValue(tables::GeneralPropType::FORCE); }
    [[nodiscard]] int AllIntelligence() const { return GetEquipAllPropValue(tables::GeneralPropType::INTELLIGENCE); }
    /// The row's value alone.
    [[nodiscard]] int GetEquipBasePropAddValue(tables::GeneralPropType type) const;
    /// The row's value and the intensity.
    [[nodiscard]] int GetEquipAllPropValue(tables::GeneralPropType type) const;
    [[nodiscard]] int GetIntensityPropAddValue() const { return intensity; }
    [[nodiscard]] int GetNextIntensityPropAddValue() const;
    /// What the next step of intensity costs.
    [[nodiscard]] ItemList UpgradeCost() const;

    static void Describe(auto& field) {
        field("keyId", &EquipVo::keyId);
        field("level", &EquipVo::level);
        field("equipId", &EquipVo::equipId);
        field("generalId", &EquipVo::generalId);
        field("intensity", &EquipVo::intensity);
        field("equipPropVos", &EquipVo::equipPropVos);
    }
};

}  // namespace data
