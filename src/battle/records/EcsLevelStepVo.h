#pragma once

#include "tables/LevelStepDicTable.h"

namespace battle {

/// Times one wave: its units come in batches with a pause between them, and a batch comes in bursts.
struct EcsLevelStepVo {
    int onceSpawnMaxNum = 10;  ///< Most units in a burst.
    float spawnGapTime = 1;    ///< Seconds between bursts.
    float onceDurTime = 0;     ///< Seconds of pause left before the next batch.
    int onceLastNum = 0;       ///< Units of this batch still to come.
    float waitTime = 0;        ///< Seconds until the next burst.
    int stepSpawnNum = 0;      ///< Units of the wave so far.
    float stepRunTime = 0;     ///< Seconds since the wave began.
    const tables::LevelStepDicVo* levelStepDicVo = nullptr;

    /// Begins that wave. The other operations need it not to be null.
    void UpdateStep(const tables::LevelStepDicVo* stepDicVo);
    /// Lets time pass and returns how many units to spawn now.
    [[nodiscard]] int DoUpdate(float durTime);
    /// Cuts the current wait short.
    void SpeedToNextStep();
    /// All its units have come and its time is up.
    [[nodiscard]] bool IsSpawnComplete() const;
};

}  // namespace battle
