/*
 * Runs a level through its waves and its experience thresholds. DoUpdate moves the clocks and
 * notes how many units are due, UnitSpawn turns that number into unit ids, and AdvanceStep goes on
 * to the next wave when the current one is complete. Start comes first, as it looks up the first
 * wave and threshold.
 */
#include "battle/records/EcsLevelVo.h"

#include <algorithm>

#include "battle/records/WeightedDraw.h"
#include "data/Saturate.h"
#include "tables/ConfigUtl.h"

namespace battle {
namespace {

constexpr auto kBossSeconds = tables::ConfigId::ID_44;

template <class Row>
const Row* RowNumbered(const std::vector<const Row*>& rows, int Row::*field, int number) {
    const auto row = std::ranges::find(rows, number, field);
    // Null when no row has the number, which is how running past the last row shows.
    return row != rows.end() ? *row : nullptr;
}

}  // namespace

void EcsLevelVo::Start() {
    runTime = 0;
    curStep = 1;
    levelExp = 0;
    UpdateNewStep();
    technologyExpDicVo = RowNumbered(technologyExpDicVos, &tables::TechnologyExpDicVo::Level, 1);
    bossTime = static_cast<float>(tables::ConfigUtl::GetConfig<int>(kBossSeconds));
}

void EcsLevelVo::UpdateNewStep() {
    levelStepDicVo = RowNumbered(levelStepDicVos, &tables::LevelStepDicVo::Step, curStep);
    ecsLevelStepVo.UpdateStep(levelStepDicVo);
}

void EcsLevelVo::DoUpdate(float durTime) {
    runTime += durTime;
    if (isLastStep()) bossTime -= durTime;
    // Overwrites the count, so UnitSpawn has to be called before the next update or a burst is
    // lost.
    if (HasNextStep()) spawnNum = ecsLevelStepVo.DoUpdate(durTime);
}

std::vector<tables::UnitId> EcsLevelVo::UnitSpawn() {
    // Taking the count resets it, so a second call in the same update spawns nothing.
    const int count = std::exchange(spawnNum, 0);
    std::vector<tables::UnitId> unitIds;
    if (!HasNextStep()) return unitIds;

    const auto& mix = levelStepDicVo->SpawnConfig;
    SumWeights(mix, &tables::EcsSpawnPercentBean::Percent, percentList);
    for (int i = 0; i < count; ++i) {
        if (const auto drawn = DrawByWeight(percentList)) unitIds.push_back(mix[*drawn].UnitId);
    }
    return unitIds;
}

bool EcsLevelVo::AdvanceStep() {
    if (!HasNextStep() || !ecsLevelStepVo.IsSpawnComplete()) return false;
    ++curStep;
    UpdateNewStep();
    return true;
}

void EcsLevelVo::SpeedToNextStep() {
    if (HasNextStep()) ecsLevelStepVo.SpeedToNextStep();
}

void EcsLevelVo::AddExp(int exp) {
    levelExp = data::SaturatingAdd(levelExp, exp);
}

bool EcsLevelVo::SpendThreshold() {
    const tables::TechnologyExpDicVo* row = technologyExpDicVo;
    if (row == nullptr || levelExp < row->Exp) return false;
    // The surplus is kept: 130 against 100 leaves 30. One call passes one threshold.
    levelExp -= row->Exp;
    technologyExpDicVo = RowNumbered(technologyExpDicVos, &tables::TechnologyExpDicVo::Level, row->Level + 1);
    return true;
}

}  // namespace battle
