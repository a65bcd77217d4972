/*
 * Holds the hand-written table sources in memory as plain structs, gathered in one Sources object.
 * Each struct's Describe passes pairs of a JSON key and a member pointer to a visitor, which is
 * how generic code can fill the struct without knowing it. ReadSources fills the whole object
 * first, and the functions that add rows then take it as const. Most checks on the values happen
 * there, when a number is used to pick an entry from a list.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/tables/Balance.h"
#include "tables/Enums.h"

/// The form of the hand-written files of assets/tables, each of which explains its keys.
namespace bake {

// A level has no file of its own; it is nested in the levels of a ChapterSource.
struct LevelSource {
    std::string name;
    std::vector<int> mix;
    tables::UnitId boss{};
    float strength = 1;  ///< A factor on the health that the balance sheet gives its enemies.
    tables::LanID tip{};
    std::vector<tables::ItemBean> gifts;
    std::vector<int> equipment;

    // The visitor learns of members only through these calls, so a new member needs a line here as
    // well as its declaration. The same holds for every Describe below.
    static void Describe(auto& field) {
        field("name", &LevelSource::name);
        field("mix", &LevelSource::mix);
        field("boss", &LevelSource::boss);
        field("strength", &LevelSource::strength);
        field("tip", &LevelSource::tip);
        field("gifts", &LevelSource::gifts);
        field("equipment", &LevelSource::equipment);
    }
};

/// An entry of campaign.json.
struct ChapterSource {
    std::string name;
    std::vector<tables::UnitId> army;
    tables::LanID challenge{};
    tables::LanID answer{};
    std::vector<LevelSource> levels;

    static void Describe(auto& field) {
        field("name", &ChapterSource::name);
        field("army", &ChapterSource::army);
        field("challenge", &ChapterSource::challenge);
        field("answer", &ChapterSource::answer);
        field("levels", &ChapterSource::levels);
    }
};

/// An entry of enemies.json.
struct EnemySource {
    tables::UnitId id{};
    std::string name;
    // Counts from 1 and picks the balance sheet's row that the enemy starts from.
    tables::UnitType troop{};
    int model = 0;
    // Chooses both the list that the base row comes from and the side the unit fights on.
    bool boss = false;
    bool bombards = false;  ///< Lobs shells that burst, at the farthest target.
    float scale = 1;
    // Like attack, a factor on the base row's value: 1.5 turns 200 health into 300.
    float health = 1;
    float attack = 1;
    // Replaces the base row's skills, even when it is empty.
    std::vector<tables::GeneralSkillRatio> skills;

    static void Describe(auto& field) {
        field("id", &EnemySource::id);
        field("name", &EnemySource::name);
        field("troop", &EnemySource::troop);
        field("model", &EnemySource::model);
        field("boss", &EnemySource::boss);
        field("bombards", &EnemySource::bombards);
        field("scale", &EnemySource::scale);
        field("health", &EnemySource::health);
        field("attack", &EnemySource::attack);
        field("skills", &EnemySource::skills);
    }
};

/// An entry of generals.json.
struct GeneralSource {
    int id = 0;
    std::string name;
    tables::UnitType troop{};
    // Counts from 1. The default 0 matches no entry of the balance sheet's lists, so a general
    // without a quality makes Nth throw.
    int quality = 0;
    int command = 0;
    int force = 0;
    int intellect = 0;
    // Must be the id of an entry in TechnologySources::skills, whose chances it uses.
    tables::TechnologyId skill{};
    tables::TechnologyId order{};
    // Goes into the row as it is, and also multiplied by the balance sheet's prestige per level.
    int opensAt = 0;
    bool first = false;

    static void Describe(auto& field) {
        field("id", &GeneralSource::id);
        field("name", &GeneralSource::name);
        field("troop", &GeneralSource::troop);
        field("quality", &GeneralSource::quality);
        field("command", &GeneralSource::command);
        field("force", &GeneralSource::force);
        field("intellect", &GeneralSource::intellect);
        field("skill", &GeneralSource::skill);
        field("order", &GeneralSource::order);
        field("opensAt", &GeneralSource::opensAt);
        field("first", &GeneralSource::first);
    }
};

/// An entry of equipment.json.
struct EquipmentSource {
    int id = 0;
    std::string name;
    // Counts from 1 to pick the slot's list of random properties, and decides which attribute gets
    // the full bonus.
    tables::EquipType slot{};
    // Picks the grade, unless the piece belongs to a suit, and multiplies the upgrade costs in
    // either case.
    int quality = 0;
    // The default is neither of the two ranged types, so a piece that names no troop gets no
    // ranged rolls.
    tables::UnitType troop = tables::UnitType::TYPE_11;
    tables::SuitId suit{};

    static void Describe(auto& field) {
        field("id", &EquipmentSource::id);
        field("name", &EquipmentSource::name);
        field("slot", &EquipmentSource::slot);
        field("quality", &EquipmentSource::quality);
        field("troop", &EquipmentSource::troop);
        field("suit", &EquipmentSource::suit);
    }
};

struct TreeSource {
    int page = 0;
    // ID_0 means that nothing has to come first; otherwise level 1 of that technology is enough.
    tables::TechnologyId after{};
    // One entry for each level of the technology, so at least as many as TechnologySource::values
    // has. Each also picks the cost of its level from the balance sheet's curve.
    std::vector<int> opensAt;

    static void Describe(auto& field) {
        field("page", &TreeSource::page);
        field("after", &TreeSource::after);
        field("opensAt", &TreeSource::opensAt);
    }
};

struct TechnologySource {
    // For an entry of troopCards only the last part of the id: AllCards turns 15 into 602015 for
    // troop 2.
    int id = 0;
    std::string name;
    // The position stands for the troop, starting with troop 1. An empty name leaves that troop
    // without the card.
    std::vector<std::string> names;  ///< Of a card that several troops share.
    // May hold placeholders in braces, which are filled in anew for each level.
    std::string text;
    std::string archersText;  ///< Where such a card works differently for archers.
    // One value per level; their number is the technology's highest level.
    std::vector<int> values;
    // Either empty, which counts as 0 throughout, or as long as values.
    std::vector<int> values2;
    std::vector<int> chances;
    tables::SkillEffectType effect{};
    // The id of a card that has to be held, or 0. In troopCards it is short like the id and is
    // shifted with it.
    int needs = 0;
    // Has an effect only while needs is 0, since a row has room for one condition.
    int fromWave = 0;
    int group = 0;            ///< Cards of one group are never dealt together.
    bool everyTroop = false;  ///< Helps every troop, whichever its id belongs to.
    std::optional<TreeSource> tree;

    static void Describe(auto& field) {
        field("id", &TechnologySource::id);
        field("name", &TechnologySource::name);
        field("names", &TechnologySource::names);
        field("text", &TechnologySource::text);
        field("archersText", &TechnologySource::archersText);
        field("values", &TechnologySource::values);
        field("values2", &TechnologySource::values2);
        field("chances", &TechnologySource::chances);
        field("effect", &TechnologySource::effect);
        field("needs", &TechnologySource::needs);
        field("fromWave", &TechnologySource::fromWave);
        field("group", &TechnologySource::group);
        field("everyTroop", &TechnologySource::everyTroop);
        field("tree", &TechnologySource::tree);
    }
};

/// technologies.json.
struct TechnologySources {
    std::vector<TechnologySource> troopCards;
    std::vector<TechnologySource> cards;
    std::vector<TechnologySource> skills;
    std::vector<TechnologySource> boons;
    std::vector<TechnologySource> nodes;

    static void Describe(auto& field) {
        field("troopCards", &TechnologySources::troopCards);
        field("cards", &TechnologySources::cards);
        field("skills", &TechnologySources::skills);
        field("boons", &TechnologySources::boons);
        field("nodes", &TechnologySources::nodes);
    }
};

// Everything that the row builders read; they take it as const and write to Rows instead.
struct Sources {
    Balance balance;
    std::vector<ChapterSource> campaign;
    std::vector<EnemySource> enemies;
    std::vector<GeneralSource> generals;
    std::vector<EquipmentSource> equipment;
    TechnologySources technologies;
};

}  // namespace bake
