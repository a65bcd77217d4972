/*
 * Turns a general's stored record and the table rows into the values that screens and battles
 * read. LoadInit links the rows and gathers the skills of the level; UpdateSuitAndBonuses then
 * settles the suit and, from it, the equipment bonuses. A property total is the row's value plus
 * added points, level gain and equipment bonus. That last part is cached, so a change of
 * equipment, and under a suit also of level or added points, calls for UpdateSuitAndBonuses again.
 */
#include "data/values/GeneralVo.h"

#include <algorithm>

#include "data/ItemUtl.h"
#include "data/Lists.h"
#include "data/Neighbours.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/PropType.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "tables/ConfigUtl.h"

namespace data {

using tables::GeneralPropType;

namespace {

constexpr int kPropPerLevel = 2;
constexpr int kLowestNumberName = 1000;
constexpr int kHighestNumberName = 99999;
constexpr auto kBaseArmySize = tables::ConfigId::ID_24;
constexpr auto kArmySizePerRank = tables::ConfigId::ID_25;

/// A save may come from a version of the game in which the general had more levels.
const tables::GeneralLevelDicVo* LevelRowAtOrBelow(int generalId, int level) {
    const tables::GeneralLevelDicVo* best = nullptr;
    for (const auto* row : Tables().GeneralLevelDicTable().GetGeneralLevelDicVos(generalId)) {
        // With rows for levels 1, 2 and 5, level 4 gives the row of level 2. The order of the rows
        // does not matter, and null means that none is low enough.
        if (row->Level <= level && (best == nullptr || row->Level > best->Level)) best = row;
    }
    return best;
}

/// Keeps one entry for each skill: the one of the highest level.
void MergeSkill(GeneralSkillRatioList& skills, const tables::GeneralSkillRatio& entry) {
    const GeneralSkillRatioVo skill{
        static_cast<float>(entry.Ratio), entry.Cd,
        Tables().TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(entry.TechnologyId, entry.Level)};
    // Entries without a level row are dropped here, which lets the search below follow the row
    // pointer of each stored skill unchecked.
    if (skill.technologyLevelDicVo == nullptr) return LogUnknown("such level of the skill", entry.TechnologyId);

    const auto known = std::ranges::find(skills, entry.TechnologyId,
                                         [](const auto& other) { return other->technologyLevelDicVo->TechnologyId; });
    if (known == skills.end()) {
        skills.push_back(std::make_shared<GeneralSkillRatioVo>(skill));
    } else if (entry.Level > (*known)->technologyLevelDicVo->Level) {
        **known = skill;
    }
}

// XuanWu gives 10 percent on all three properties. QingLong gives 20 on command, BaiHu on force
// and ZhuQue on intelligence, with 0 on the other two.
int SuitPercent(tables::SuitId suit, GeneralPropType type) {
    constexpr int kOnEachProperty = 10;
    constexpr int kOnOneProperty = 20;
    using enum tables::SuitId;
    if (suit == XuanWu) return kOnEachProperty;
    return suit == ByPropType(type, QingLong, BaiHu, ZhuQue) ? kOnOneProperty : 0;
}

}  // namespace

void GeneralVo::LoadInit() {
    // The list must have exactly one entry per slot: a short one is filled with empty slots and a
    // long one is cut. This comes before the early return, so it holds for a general without a row
    // too.
    equipIdList.resize(kEquipSlots, kEmptySlot);
    generalDicVo = Tables().GeneralDicTable().GetGenralDicById(generalId);
    if (generalDicVo == nullptr) return;
    UpdateLevelInfo();
    // Only special generals bear the name from their row; the others draw a new number on each
    // load.
    name = generalDicVo->IsSpecial
               ? generalDicVo->Name
               : std::to_string(engine::Instance<engine::Random>().Range(kLowestNumberName, kHighestNumberName + 1));
    const auto& ranks = Tables().GeneralOfficialDicTable();
    // Rank follows from exploit alone, not from the general's level.
    currentGeneralOfficialDicVo = ranks.GetCurrentGeneralOfficialDicVo(exploit);
    nextGeneralOfficialDicVo = ranks.GetNextGeneralOfficialDicVo(exploit);
}

bool GeneralVo::HasRow() const {
    // A level below 0 is damage, which the load mends to 0.
    return Tables().GeneralDicTable().GetGenralDicById(generalId) != nullptr &&
           LevelRowAtOrBelow(generalId, std::max(level, 0)) != nullptr;
}

void GeneralVo::UpdateLevelInfo() {
    generalLevelDicVo = LevelRowAtOrBelow(generalId, level);
    // The lists are rebuilt from nothing, so no skill of a former, higher level remains.
    generalRatioSkills.clear();
    generalOperatSkills.clear();
    for (const auto* row : Tables().GeneralLevelDicTable().GetGeneralLevelDicVos(generalId)) {
        // Stopping here relies on the rows coming in ascending order of level, which
        // LevelRowAtOrBelow does not need.
        if (row->Level > level) break;
        for (const auto& entry : row->Skills) {
            // A negative ratio marks a skill released by hand; 0 and above go to the skills that
            // trigger by chance.
            MergeSkill(entry.Ratio < 0 ? generalOperatSkills : generalRatioSkills, entry);
        }
    }
}

void GeneralVo::CheckEquipSuit() {
    const auto suitOf = [](const EquipPtr& piece) {
        return piece ? Linked(piece->dicVo).SuitId : tables::SuitId::None;
    };
    const tables::SuitId suit = suitOf(equipVos.front());
    // The first slot names the suit and all slots must match it. Empty slots count as None, so
    // without the first test a general wearing nothing would have a complete suit.
    const bool isComplete = suit > tables::SuitId::None && std::ranges::count(equipVos, suit, suitOf) == kEquipSlots;
    suitDicVo = isComplete ? Tables().EquipSuitDicTable().GetEquipSuitDicVoBySuitId(suit) : nullptr;
}

int GeneralVo::EquipBonus(GeneralPropType type) const {
    std::int64_t sum = 0;
    for (const EquipPtr& piece : equipVos) {
        if (piece) sum += piece->GetEquipAllPropValue(type);
    }
    // The percentage needs suitDicVo to be current, so CheckEquipSuit has to run first.
    if (suitDicVo == nullptr) return Saturate(sum);
    const std::int64_t total = sum + GetGeneralBasePropValue(type) + GetGeneralAllBasePropAddValue(type);
    // If the pieces give 30, the row 80 and the gains 10, the total is 120; XuanWu's 10 percent
    // adds 12, for a bonus of 42. Only the suit's share of the total is added, since the caller
    // counts row and gains separately, and the division drops fractions.
    return Saturate(sum + SuitPercent(suitDicVo->Id, type) * total / 100);
}

void GeneralVo::UpdateEquipAdd() {
    equipAddCommand = EquipBonus(GeneralPropType::COMMAND);
    equipAddForce = EquipBonus(GeneralPropType::FORCE);
    equipAddIntelligence = EquipBonus(GeneralPropType::INTELLIGENCE);
    ClearSums();
    for (const EquipPtr& piece : equipVos) {
        // This takes the sums each piece holds now, so its own UpdatePropAddValue must have run
        // before.
        if (piece) AddSums(*piece);
    }
}

void GeneralVo::UpdateSuitAndBonuses() {
    CheckEquipSuit();
    UpdateEquipAdd();
}

void GeneralVo::UpdateCanUpgradeCache() {
    // The answer is a snapshot that goes stale when the items or the general's level change.
    canUpgrade = ItemDataProxy::Inst().HasEnoughItems(UpgradeCost(), false);
}

int GeneralVo::GetGeneralAllPropValue(GeneralPropType type) const {
    return Saturate(std::int64_t{GetGeneralBasePropValue(type)} + GetGeneralAllBasePropAddValue(type) +
                    GetEquipPropAddValue(type));
}

GeneralPropType GeneralVo::MaxPropType() const {
    // Ties go to the later property: 50 command and 50 force give force, and intelligence wins
    // when it equals the better of the two.
    const GeneralPropType martial = AllCommand() > AllForce() ? GeneralPropType::COMMAND : GeneralPropType::FORCE;
    return GetGeneralAllPropValue(martial) > AllIntelligence() ? martial : GeneralPropType::INTELLIGENCE;
}

int GeneralVo::GetGeneralBasePropValue(GeneralPropType type) const {
    const tables::GeneralDicVo& row = Linked(generalDicVo);
    return ByPropType(type, row.Command, row.Force, row.Intelligence);
}

int GeneralVo::GetGeneralBasePropAddValue(GeneralPropType type) const {
    return ByPropType(type, basePropAddCommand, basePropAddForce, basePropAddIntelligence);
}

int GeneralVo::GetGeneralAllBasePropAddValue(GeneralPropType type) const {
    return SaturatingAdd(GetGeneralBasePropAddValue(type), GetIntensityPropAddValue());
}

int GeneralVo::GetEquipPropAddValue(GeneralPropType type) const {
    return ByPropType(type, equipAddCommand, equipAddForce, equipAddIntelligence);
}

int GeneralVo::GetIntensityPropAddValue() const {
    // Level 5 adds 10 to each property; the product is formed in 64 bits so that it cannot
    // overflow first.
    return Saturate(std::int64_t{kPropPerLevel} * level);
}

int GeneralVo::GetNextIntensityPropAddValue() const {
    return SaturatingAdd(GetIntensityPropAddValue(), kPropPerLevel);
}

bool GeneralVo::IsInFormation() const {
    const auto& formation = Neighbours::Inst().formation;
    // While no formation is set, no general counts as placed.
    return formation && !formation->IsGeneralFree(generalId);
}

bool GeneralVo::IsMaxLevel() const {
    // A save may come before the rows are linked, and must not fail for that.
    const auto* row = generalLevelDicVo != nullptr ? generalLevelDicVo : LevelRowAtOrBelow(generalId, level);
    // The last level is the one whose row names no upgrade cost.
    return Linked(row).UpgradeCost.empty();
}

ItemList GeneralVo::UpgradeCost() const {
    // Unlike IsMaxLevel, this has no fallback and needs the level row to be linked already.
    return ItemUtl::ParseIteamBeans(Linked(generalLevelDicVo).UpgradeCost);
}

EquipPtr GeneralVo::GetEquipByIndex(int index) const {
    if (index < 0 || index >= kEquipSlots) throw engine::Error("A general has no equipment slot {}.", index);
    // A valid slot with nothing in it gives a null pointer; only an index out of range throws.
    return equipVos[index];
}

GeneralSkillPtr GeneralVo::GetSkillVo(tables::TechnologyId skillId) const {
    return FindBy(generalSkillVos, &GeneralSkillVo::skillId, skillId);
}

int GeneralVo::GetGeneralLv() const {
    // This is the level of the rank, not the level field; without a rank it counts as 1.
    return currentGeneralOfficialDicVo != nullptr ? currentGeneralOfficialDicVo->Level : 1;
}

int GeneralVo::GetTotalArmyNum() const {
    using tables::ConfigUtl::GetConfig;
    // The army therefore grows with rank, and raising the general's own level does not change it.
    return GrowByLevel(GetConfig<int>(kBaseArmySize), GetConfig<int>(kArmySizePerRank), GetGeneralLv());
}

}  // namespace data
