#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/values/BattleSums.h"
#include "data/values/EquipVo.h"
#include "data/values/GeneralSkillVo.h"
#include "data/values/IDataVo.h"
#include "data/values/Slots.h"
#include "tables/EquipSuitDicTable.h"
#include "tables/GeneralDicTable.h"
#include "tables/GeneralLevelDicTable.h"
#include "tables/GeneralOfficialDicTable.h"
#include "tables/ids/UnitId.h"

namespace data {

/// A general that the player owns. Every general of the roster has `generalDicVo` and `generalLevelDicVo`; the totals
/// and refreshes throw for one that lacks them.
struct GeneralVo final : IDataVo, BattleSums {
    int generalId = 0;
    int keyId = 0;
    std::string name;  ///< A special general's own; for the others a number, drawn anew at each load.
    int level = 0;
    int exploit = 0;  ///< The merit that decides the official rank.
    tables::UnitId unitId = tables::UnitId::UNIT_1101;
    std::vector<int> equipIdList = std::vector<int>(kEquipSlots, kEmptySlot);  ///< The key of the piece in each slot.
    int basePropAddCommand = 0;                                                ///< These three come from studies.
    int basePropAddForce = 0;
    int basePropAddIntelligence = 0;
    GeneralSkillList generalSkillVos;  ///< Learned skills.

    int equipAddCommand = 0;  ///< These three come from the worn pieces and their suit.
    int equipAddForce = 0;
    int equipAddIntelligence = 0;
    std::array<EquipPtr, kEquipSlots> equipVos;  ///< Null for an empty slot.
    GeneralSkillRatioList generalRatioSkills;    ///< Granted by level; cast by chance.
    GeneralSkillRatioList generalOperatSkills;   ///< Granted by level; released by hand.
    const tables::GeneralDicVo* generalDicVo = nullptr;
    /// The row of `level`, or else the highest row below it.
    const tables::GeneralLevelDicVo* generalLevelDicVo = nullptr;
    const tables::EquipSuitDicVo* suitDicVo = nullptr;  ///< Only while all four slots hold one suit.
    const tables::GeneralOfficialDicVo* currentGeneralOfficialDicVo = nullptr;  ///< Null below the first rank.
    const tables::GeneralOfficialDicVo* nextGeneralOfficialDicVo = nullptr;     ///< Null at the top rank.
    bool canUpgrade = false;                                                    ///< As of `UpdateCanUpgradeCache`.

    GeneralVo() = default;
    explicit GeneralVo(int id) : generalId(id) {}

    void LoadInit() override;
    [[nodiscard]] bool HasRow() const;
    /// Links the level row and rebuilds the granted skills.
    void UpdateLevelInfo();
    /// Links `suitDicVo`. Comes before `UpdateEquipAdd`, which reads it.
    void CheckEquipSuit();
    /// Recomputes the three equipment bonuses and the battle sums.
    void UpdateEquipAdd();
    void UpdateCanUpgradeCache();
    /// `CheckEquipSuit` and then `UpdateEquipAdd`. A suit adds a share of the whole total, so this follows a change of
    /// level or of a study bonus as well as of what is worn.
    void UpdateSuitAndBonuses();

    /// The totals: row value, study bonus, 2 per level and equipment bonus.
    [[nodiscard]] int GetGeneralAllPropValue(tables::GeneralPropType type) const;
    [[nodiscard]] int AllCommand() const { return GetGeneralAllPropValue(tables::GeneralPropType::COMMAND); }
    [[nodiscard]] int AllForce() const { return GetGeneralAllPropValue(tables::GeneralPropType::FORCE); }
    [[nodiscard]] int AllIntelligence() const { return GetGeneralAllPropValue(tables::GeneralPropType::INTELLIGENCE); }
    [[nodiscard]] int MaxPropValue() const { return GetGeneralAllPropValue(MaxPropType()); }
    /// The type of the largest total; a tie goes to intelligence before force, and to force before command.
    [[nodiscard]] tables::GeneralPropType MaxPropType() const;
    /// The row's value alone.
    [[nodiscard]] int GetGeneralBasePropValue(tables::GeneralPropType type) const;
    /// The study bonus alone.
    [[nodiscard]] int GetGeneralBasePropAddValue(tables::GeneralPropType type) const;
    /// The study bonus and what the level adds.
    [[nodiscard]] int GetGeneralAllBasePropAddValue(tables::GeneralPropType type) const;
    /// The equipment bonus alone.
    [[nodiscard]] int GetEquipPropAddValue(tables::GeneralPropType type) const;
    /// What the level adds to each property, now and after one more.
    [[nodiscard]] int GetIntensityPropAddValue() const;
    [[nodiscard]] int GetNextIntensityPropAddValue() const;

    /// Stands in a formation slot or is away on an idle battle.
    [[nodiscard]] bool IsInFormation() const;
    [[nodiscard]] bool IsMaxLevel() const;
    /// What the next level costs; empty at the top.
    [[nodiscard]] ItemList UpgradeCost() const;
    /// Null for an empty slot; throws for an index that is no slot.
    [[nodiscard]] EquipPtr GetEquipByIndex(int index) const;
    /// The learned skill, or null.
    [[nodiscard]] GeneralSkillPtr GetSkillVo(tables::TechnologyId skillId) const;
    void StudySkillVo(GeneralSkillPtr skill) { generalSkillVos.push_back(std::move(skill)); }
    /// The number of the official rank; 1 without one.
    [[nodiscard]] int GetGeneralLv() const;
    [[nodiscard]] int GetTotalArmyNum() const;
    [[nodiscard]] GeneralPtr Clone() const { return std::make_shared<GeneralVo>(*this); }

    static void Describe(auto& field) {
        field("generalId", &GeneralVo::generalId);
        field("keyId", &GeneralVo::keyId);
        field("name", &GeneralVo::name);
        field("level", &GeneralVo::level);
        field("exploit", &GeneralVo::exploit);
        field("unitId", &GeneralVo::unitId);
        field("equipIdList", &GeneralVo::equipIdList);
        field("basePropAddCommand", &GeneralVo::basePropAddCommand);
        field("basePropAddForce", &GeneralVo::basePropAddForce);
        field("basePropAddIntelligence", &GeneralVo::basePropAddIntelligence);
        field("generalSkillVos", &GeneralVo::generalSkillVos);
        field("IsInFormation", &GeneralVo::IsInFormation);
        field("IsMaxLevel", &GeneralVo::IsMaxLevel);
    }

private:
    [[nodiscard]] int EquipBonus(tables::GeneralPropType type) const;
};

}  // namespace data
