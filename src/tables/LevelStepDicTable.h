#pragma once

#include <string_view>
#include <vector>

#include "tables/Table.h"
#include "tables/ids/ItemID.h"
#include "tables/ids/UnitId.h"

namespace tables {

/// One entry of a wave's unit mix.
struct EcsSpawnPercentBean {
    tables::UnitId UnitId{};
    int Percent = 0;  ///< A weight: the entries need not add up to 100.

    static constexpr std::string_view kSchemaName = "fight.EcsSpawnPercentBean";
    static void Describe(auto& field) {
        field("unitId", &EcsSpawnPercentBean::UnitId);
        field("percent", &EcsSpawnPercentBean::Percent);
    }
};

/// One entry of what a wave's units carry.
struct EcsDropBean {
    ItemID Id{};  ///< None drops nothing.
    int Weight = 0;
    int Num = 0;

    static constexpr std::string_view kSchemaName = "fight.EcsDropBean";
    static void Describe(auto& field) {
        field("id", &EcsDropBean::Id);
        field("weight", &EcsDropBean::Weight);
        field("num", &EcsDropBean::Num);
    }
};

/// One enemy wave.
struct LevelStepDicVo {
    int Id = 0;
    int LevelId = 0;
    int Step = 0;  ///< The wave's number in its level, from 1.
    int SpawnType = 0;
    float NextTime = 0;  ///< Seconds the wave lasts at least, while enemies are alive.
    std::vector<EcsSpawnPercentBean> SpawnConfig;
    int AllNum = 0;   ///< Units in all.
    int OnceNum = 0;  ///< Units in one burst.
    int DurTime = 0;  ///< Seconds between bursts.
    int HpAdd = 0;    ///< A whole factor on hit points: 1 leaves them unchanged.
    int AttAdd = 0;   ///< A whole factor on attack.
    int DropNum = 0;
    std::vector<EcsDropBean> DropConfig;
    int Exp = 0;  ///< Earned for each kill.

    static constexpr std::string_view kSchemaName = "LevelStepDicVo";
    static void Describe(auto& field) {
        field("id", &LevelStepDicVo::Id);
        field("levelId", &LevelStepDicVo::LevelId);
        field("step", &LevelStepDicVo::Step);
        field("spawnType", &LevelStepDicVo::SpawnType);
        field("nextTime", &LevelStepDicVo::NextTime);
        field("spawnConfig", &LevelStepDicVo::SpawnConfig);
        field("allNum", &LevelStepDicVo::AllNum);
        field("onceNum", &LevelStepDicVo::OnceNum);
        field("durTime", &LevelStepDicVo::DurTime);
        field("hpAdd", &LevelStepDicVo::HpAdd);
        field("attAdd", &LevelStepDicVo::AttAdd);
        field("dropNum", &LevelStepDicVo::DropNum);
        field("dropConfig", &LevelStepDicVo::DropConfig);
        field("exp", &LevelStepDicVo::Exp);
    }
};

/// The waves of every level.
class LevelStepDicTable : public Table<LevelStepDicVo> {
public:
    static constexpr std::string_view kName = "LevelStepDicTable";
    using Table::Table;

    [[nodiscard]] Rows GetLevelStepDicVoByLevelId(int levelId) const;
};

}  // namespace tables
