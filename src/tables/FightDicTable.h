/*
 * Defines the spawn settings of a skirmish, for ordinary spawns and for the boss, and the table
 * that is queried by level.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace tables {

/// The spawns of a skirmish.
struct FightDicVo {
    int Id = 0;
    int Level = 0;
    int SpawnNum = 0;
    int SpawnTime = 0;
    // Held as plain text; the row does not parse it.
    std::string SpawnConfig;
    int BossSpawnTime = 0;
    std::string BossSpawnConfig;

    static constexpr std::string_view kSchemaName = "FightDicVo";
    // The keys are matched to members by these lines alone, so renaming a member leaves its column
    // key unchanged.
    static void Describe(auto& field) {
        field("id", &FightDicVo::Id);
        field("level", &FightDicVo::Level);
        field("spawnNum", &FightDicVo::SpawnNum);
        field("spawnTime", &FightDicVo::SpawnTime);
        field("spawnConfig", &FightDicVo::SpawnConfig);
        field("bossSpawnTime", &FightDicVo::BossSpawnTime);
        field("bossSpawnConfig", &FightDicVo::BossSpawnConfig);
    }
};

/// Skirmish spawns by level.
class FightDicTable : public Table<FightDicVo> {
public:
    static constexpr std::string_view kName = "FightDicTable";
    using Table::Table;

    // Takes the level, which is a column of its own beside Id.
    [[nodiscard]] const FightDicVo* GetFightDicVoByLevel(int level) const;
    [[nodiscard]] bool HasFightDicVo(int level) const;
};

}  // namespace tables
