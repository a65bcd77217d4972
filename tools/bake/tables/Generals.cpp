/*
 * Writes three kinds of rows for each general: the general, the item for its shards, and one row
 * per level. LevelRow combines the balance sheet's curves with a factor for the general's quality,
 * and asks SkillsAt which skills the level brings. The shard item, the exchange for a duplicate
 * and the upgrade costs all take their item id from FragmentOf, which keeps them pointing at the
 * same item.
 */
#include <algorithm>
#include <cctype>

#include "bake/tables/Rows.h"

namespace bake {

namespace {

using namespace tables;

constexpr int kTroopTypes = 4;
// Stands in an order's entry where a skill's entry has its chance.
constexpr int kByHand = -1;

/// "Guan Ping" gives "guan_ping".
std::string PictureName(const GeneralSource& general) {
    std::string name = general.name;
    for (char& letter : name) letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    return name;
}

/// The player's models come in three tiers of four troops: plain up to quality 2, then veteran, then elite.
int ModelOf(const GeneralSource& general) {
    // Qualities 1 and 2 share the first tier. Quality 4 with troop 3 gives 2 * 4 + 3 - 1 = 10.
    return std::max(general.quality - 2, 0) * kTroopTypes + static_cast<int>(general.troop) - 1;
}

/// Which level of a skill a general level brings; 0 for none.
int SkillLevelAt(const std::vector<int>& generalLevels, int level) {
    // Only an exact match counts. With the levels 5, 15 and 25, general level 15 brings skill
    // level 2, but level 16 brings 0.
    const auto found = std::ranges::find(generalLevels, level);
    return found == generalLevels.end() ? 0 : static_cast<int>(found - generalLevels.begin()) + 1;
}

// Lists what is gained at exactly this level, so for most general levels the result can be empty;
// it does not carry over skills from lower levels.
std::vector<GeneralSkillRatio> SkillsAt(const GeneralSource& general, int level, const Sources& sources) {
    const GeneralBalance& balance = sources.balance.generals;
    std::vector<GeneralSkillRatio> skills;
    if (const int skillLevel = SkillLevelAt(balance.skillLevels, level)) {
        const auto& known = sources.technologies.skills;
        const auto skill = std::ranges::find(known, static_cast<int>(general.skill), &TechnologySource::id);
        // The skill must be among the skills of the technologies, since its chance is read from
        // there. The check runs only for a level that brings a skill.
        if (skill == known.end()) throw engine::Error("{} has an unknown skill", general.name);
        skills.push_back({Nth(skill->chances, skillLevel, "chance for level"), general.skill, skillLevel});
    }
    if (const int orderLevel = SkillLevelAt(balance.orderLevels, level)) {
        // An order has a duration instead of a chance and is not looked up among the technologies.
        skills.push_back({kByHand, general.order, orderLevel, balance.orderSeconds});
    }
    return skills;
}

GeneralLevelDicVo LevelRow(const GeneralSource& general, int level, const Sources& sources) {
    const GeneralBalance& balance = sources.balance.generals;
    // Scales health and attack only; the number of soldiers is the same for every quality.
    const float quality = Nth(balance.byQuality, general.quality, "quality");
    GeneralLevelDicVo row{.GeneralId = general.id,
                          .Level = level,
                          .HpAdd = Rounded(balance.health.At(level) * quality),
                          .AttAdd = Rounded(balance.attack.At(level) * quality),
                          .Leader = balance.soldiers.Whole(level),
                          .Skills = SkillsAt(general, level, sources)};
    // The cost in a row pays for the step to the next level, so the top level has none.
    if (level < balance.topLevel) {
        row.UpgradeCost = CostAt(balance.cost, level);
        if (level >= balance.fragmentsFrom) {
            row.UpgradeCost.push_back({FragmentOf(general), balance.fragments.Whole(level)});
        }
    }
    // Set only on rows that bring a skill or an order.
    if (!row.Skills.empty()) row.SkillCosts = {{ItemID::COIN, balance.studyCoins.Tidy(level)}};
    return row;
}

}  // namespace

void AddGenerals(const Sources& sources, Rows& rows) {
    const GeneralBalance& balance = sources.balance.generals;
    for (const GeneralSource& general : sources.generals) {
        rows.Add(GeneralDicVo{.Id = general.id,
                              .Name = general.name,
                              .UnitType = general.troop,
                              .Weight = Nth(balance.recruitWeights, general.quality, "quality"),
                              .OpenLevel = general.opensAt,
                              .Model = ModelOf(general),
                              .Quality = general.quality,
                              .HeadIcon = "head_" + PictureName(general),
                              .ExchangeItem = {FragmentOf(general), balance.fragmentsForDuplicate},
                              .Command = general.command,
                              .Force = general.force,
                              .Intelligence = general.intellect,
                              .FirstGeneral = general.first,
                              .IsSpecial = true,
                              .CanRecruit = true,
                              .UnlockProsperity = general.opensAt * balance.prestigePerLevel});
        // Each general has a shard item of its own, numbered 100000 plus the general's id: general
        // 7 gets item 100007.
        rows.Add(ItemDicVo{.Id = FragmentOf(general),
                           .Name = general.name + " Shard",
                           .Desc = fmt::format("Raises {} above level {}.", general.name, balance.fragmentsFrom),
                           .ItemType = ItemType::LINGPAI,
                           .Quality = general.quality,
                           .Icon = "piece_" + PictureName(general)});
        // Level 0 has a row too, so a top level of 50 makes 51 rows. AddNumbered numbers them
        // across all generals, which makes the ids depend on the order of the generals.
        for (int level = 0; level <= balance.topLevel; ++level) rows.AddNumbered(LevelRow(general, level, sources));
    }
}

}  // namespace bake
