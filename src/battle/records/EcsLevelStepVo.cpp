#include "battle/records/EcsLevelStepVo.h"

#include <algorithm>

namespace battle {
namespace {

constexpr float kLeadIn = 0.1F;       // Seconds before a wave's first batch.
constexpr float kNextFrame = 0.001F;  // A wait that any frame ends; one of 0 would count as no wait running.

}  // namespace

void EcsLevelStepVo::UpdateStep(const tables::LevelStepDicVo* stepDicVo) {
    levelStepDicVo = stepDicVo;
    stepSpawnNum = 0;
    stepRunTime = 0;
    onceDurTime = kLeadIn;
    onceLastNum = 0;
    waitTime = 0;

    // A wave that can never deliver must not hold the level up.
    if (stepDicVo != nullptr && (stepDicVo->OnceNum <= 0 || stepDicVo->SpawnConfig.empty())) {
        stepSpawnNum = stepDicVo->AllNum;
    }
}

int EcsLevelStepVo::DoUpdate(float durTime) {
    stepRunTime += durTime;
    if (waitTime > 0) {
        waitTime -= durTime;
        if (waitTime > 0 || onceLastNum <= 0) return 0;
        const int burst = std::min(onceSpawnMaxNum, onceLastNum);
        onceLastNum -= burst;
        stepSpawnNum += burst;
        if (onceLastNum > 0) waitTime = spawnGapTime;
        return burst;
    }
    if (onceDurTime > 0) {
        onceDurTime -= durTime;
        if (onceDurTime > 0) return 0;
        onceLastNum = std::min(levelStepDicVo->AllNum - stepSpawnNum, levelStepDicVo->OnceNum);
        if (onceLastNum > 0) {
            onceDurTime = std::max(static_cast<float>(levelStepDicVo->DurTime), kNextFrame);
            waitTime = kNextFrame;
        }
    }
    return 0;
}

void EcsLevelStepVo::SpeedToNextStep() {
    if (waitTime > 0) {
        waitTime = kNextFrame;
    } else if (onceDurTime > 0) {
        onceDurTime = kNextFrame;
    } else if (stepSpawnNum >= levelStepDicVo->AllNum) {
        stepRunTime = levelStepDicVo->NextTime;
    }
}

bool EcsLevelStepVo::IsSpawnComplete() const {
    return stepRunTime > levelStepDicVo->NextTime && stepSpawnNum >= levelStepDicVo->AllNum;
}

}  // namespace battle
