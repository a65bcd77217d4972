/*
 * Holds the numbers from which the game's tables are worked out, as plain structs that nest into
 * one `Balance`. Each struct has a static `Describe` that hands a visitor the key and the member
 * pointer of its fields, so the layout is listed without needing an object. What changes with the
 * level is a `Curve`, to be evaluated for a level by whoever makes the rows, as `CostAt` does for
 * a price.
 */
#pragma once

#include <vector>

#include "bake/tables/Curve.h"
#include "tables/EcsUnitDicTable.h"
#include "tables/EquipDicTable.h"

/// The form of assets/tables/balance.json, where each number is explained.
namespace bake {

// One item of a price, and how many of it are asked for at each level.
struct CostCurve {
    tables::ItemID item{};
    Curve count;

    // The string is the key and the pointer says where the value belongs, so either can be renamed
    // without the other. A field that is not listed here never reaches the visitor and keeps its
    // default.
    static void Describe(auto& field) {
        field("item", &CostCurve::item);
        field("count", &CostCurve::count);
    }
};

struct LootCurve {
    tables::ItemID item{};
    int from = 0;  ///< The first level that drops it.
    // How many boxes of the item a whole level should yield on average. Divided by the number of
    // enemies, it becomes the chance of a drop.
    Curve boxes;
    // How much of the item those boxes hold together: a total of 100 in 4 boxes makes 25 a box.
    // Idle yields are taken from this curve too, whatever `from` says.
    Curve total;
    // Added to the level's rewards without regard to `from`; a count of 0 makes no entry of its
    // own.
    Curve firstClear;

    static void Describe(auto& field) {
        field("item", &LootCurve::item);
        field("from", &LootCurve::from);
        field("boxes", &LootCurve::boxes);
        field("total", &LootCurve::total);
        field("firstClear", &LootCurve::firstClear);
    }
};

struct FragmentLoot {
    // The level at which the generals begin to take turns; no fragments drop before it.
    int from = 0;
    // How many generals are featured in one level.
    int generals = 0;
    // For the whole level, and split evenly over `generals`: 6 boxes for 2 generals are 3 for
    // each.
    Curve boxes;
    // Fragments in one box.
    Curve each;

    static void Describe(auto& field) {
        field("from", &FragmentLoot::from);
        field("generals", &FragmentLoot::generals);
        field("boxes", &FragmentLoot::boxes);
        field("each", &FragmentLoot::each);
    }
};

struct EquipmentWeight {
    int from = 0;
    // The weight of every single piece of the grade, not of the grade as a whole.
    Curve weight;

    static void Describe(auto& field) {
        field("from", &EquipmentWeight::from);
        field("weight", &EquipmentWeight::weight);
    }
};

struct LevelBalance {
    // Includes the boss's wave, so 10 means nine waves of the army and then the boss.
    Curve waves;
    Curve waveSeconds;
    // The enemies of all army waves together, without the boss. Drop chances and the experience of
    // a level are both worked out from this number.
    Curve enemies;
    // For the first wave, before the level's own strength multiplies it.
    Curve health;
    Curve attack;
    // How many times as many enemies the last army wave has as the first; the waves between are
    // spaced evenly.
    Curve lastWaveCount;
    // The same kind of ratio as `lastWaveCount`, for the health of one enemy.
    Curve lastWaveHealth;
    // A multiple of the health in the last army wave, so raising `lastWaveHealth` strengthens the
    // boss as well.
    Curve bossHealth;
    Curve gate;
    Curve cards;
    Curve buffBoxes;
    Curve equipmentLevel;
    float firstWaveSeconds = 0;
    float reinforceSeconds = 0;
    // The parts in which a wave arrives. It is a divisor, so it must not be 0.
    int batches = 1;
    // For one enemy.
    int experience = 0;
    // The part of the level's whole experience that all cards together cost, before rounding: at
    // 0.9 the last card comes when about nine tenths of it has been earned.
    float lastCardAt = 0;
    // How many times the first card's price the last one costs; 1 makes them all equal.
    float lastCardPrice = 1;
    std::vector<LootCurve> loot;
    FragmentLoot fragments;
    std::vector<EquipmentWeight> equipmentWeights;  ///< By grade.

    static void Describe(auto& field) {
        field("waves", &LevelBalance::waves);
        field("waveSeconds", &LevelBalance::waveSeconds);
        field("enemies", &LevelBalance::enemies);
        field("health", &LevelBalance::health);
        field("attack", &LevelBalance::attack);
        field("lastWaveCount", &LevelBalance::lastWaveCount);
        field("lastWaveHealth", &LevelBalance::lastWaveHealth);
        field("bossHealth", &LevelBalance::bossHealth);
        field("gate", &LevelBalance::gate);
        field("cards", &LevelBalance::cards);
        field("buffBoxes", &LevelBalance::buffBoxes);
        field("equipmentLevel", &LevelBalance::equipmentLevel);
        field("firstWaveSeconds", &LevelBalance::firstWaveSeconds);
        field("reinforceSeconds", &LevelBalance::reinforceSeconds);
        field("batches", &LevelBalance::batches);
        field("experience", &LevelBalance::experience);
        field("lastCardAt", &LevelBalance::lastCardAt);
        field("lastCardPrice", &LevelBalance::lastCardPrice);
        field("loot", &LevelBalance::loot);
        field("fragments", &LevelBalance::fragments);
        field("equipmentWeights", &LevelBalance::equipmentWeights);
    }
};

struct IdleBalance {
    // One entry for each idle option, counted from 1. It multiplies the `total` of a loot curve.
    std::vector<float> share;
    // Only loot of these items is also earned while idle.
    std::vector<tables::ItemID> items;
    float piecesPerHour = 0;
    // One entry for each chapter, counted from 1.
    std::vector<int> generalLevel;

    static void Describe(auto& field) {
        field("share", &IdleBalance::share);
        field("items", &IdleBalance::items);
        field("piecesPerHour", &IdleBalance::piecesPerHour);
        field("generalLevel", &IdleBalance::generalLevel);
    }
};

struct GeneralBalance {
    int topLevel = 0;
    Curve health;
    Curve attack;
    Curve soldiers;
    std::vector<float> byQuality;
    std::vector<int> recruitWeights;
    std::vector<CostCurve> cost;
    int fragmentsFrom = 0;
    Curve fragments;
    int fragmentsForDuplicate = 0;
    std::vector<int> skillLevels;
    std::vector<int> orderLevels;
    float orderSeconds = 0;
    Curve studyCoins;
    int prestigePerLevel = 0;

    static void Describe(auto& field) {
        field("topLevel", &GeneralBalance::topLevel);
        field("health", &GeneralBalance::health);
        field("attack", &GeneralBalance::attack);
        field("soldiers", &GeneralBalance::soldiers);
        field("byQuality", &GeneralBalance::byQuality);
        field("recruitWeights", &GeneralBalance::recruitWeights);
        field("cost", &GeneralBalance::cost);
        field("fragmentsFrom", &GeneralBalance::fragmentsFrom);
        field("fragments", &GeneralBalance::fragments);
        field("fragmentsForDuplicate", &GeneralBalance::fragmentsForDuplicate);
        field("skillLevels", &GeneralBalance::skillLevels);
        field("orderLevels", &GeneralBalance::orderLevels);
        field("orderSeconds", &GeneralBalance::orderSeconds);
        field("studyCoins", &GeneralBalance::studyCoins);
        field("prestigePerLevel", &GeneralBalance::prestigePerLevel);
    }
};

struct EquipmentGrade {
    int rolls = 0;
    float power = 0;
    int bonus = 0;
    int price = 0;

    static void Describe(auto& field) {
        field("rolls", &EquipmentGrade::rolls);
        field("power", &EquipmentGrade::power);
        field("bonus", &EquipmentGrade::bonus);
        field("price", &EquipmentGrade::price);
    }
};

struct RangedRoll {
    tables::EquipType slot{};
    int quality = 0;  ///< The lowest that may have it.
    tables::SkillEffectType propType{};
    float value = 0;

    static void Describe(auto& field) {
        field("slot", &RangedRoll::slot);
        field("quality", &RangedRoll::quality);
        field("propType", &RangedRoll::propType);
        field("value", &RangedRoll::value);
    }
};

struct EquipmentBalance {
    std::vector<EquipmentGrade> grades;
    std::vector<std::vector<tables::EquipPropRandom>> slots;
    std::vector<RangedRoll> ranged;
    std::vector<tables::ItemBean> upgradeCost;

    static void Describe(auto& field) {
        field("grades", &EquipmentBalance::grades);
        field("slots", &EquipmentBalance::slots);
        field("ranged", &EquipmentBalance::ranged);
        field("upgradeCost", &EquipmentBalance::upgradeCost);
    }
};

struct Balance {
    LevelBalance levels;
    IdleBalance idle;
    GeneralBalance generals;
    std::vector<CostCurve> treeCost;
    std::vector<tables::EcsUnitDicVo> enemies;
    std::vector<tables::EcsUnitDicVo> bosses;
    EquipmentBalance equipment;

    static void Describe(auto& field) {
        field("levels", &Balance::levels);
        field("idle", &Balance::idle);
        field("generals", &Balance::generals);
        field("treeCost", &Balance::treeCost);
        field("enemies", &Balance::enemies);
        field("bosses", &Balance::bosses);
        field("equipment", &Balance::equipment);
    }
};

/// What the curves of a price come to at one level.
[[nodiscard]] inline std::vector<tables::ItemBean> CostAt(const std::vector<CostCurve>& curves, int level) {
    std::vector<tables::ItemBean> cost;
    cost.reserve(curves.size());
    // Keeps the order of the curves and makes one entry for each, even when two name the same item
    // or a count comes to 0.
    for (const CostCurve& curve : curves) cost.push_back({curve.item, curve.count.Tidy(level)});
    return cost;
}

}  // namespace bake
