#pragma once

#include <utility>
#include <vector>

#include "battle/records/EcsLevelStepVo.h"
#include "tables/LevelDicTable.h"
#include "tables/TechnologyExpDicTable.h"

namespace tables {
struct GeneralDicVo;
}

namespace battle {

/// One run of a level. Times are seconds of game time.
struct EcsLevelVo {
    const tables::LevelDicVo* levelDicVo = nullptr;
    std::vector<const tables::LevelStepDicVo*> levelStepDicVos;
    std::vector<const tables::TechnologyExpDicVo*> technologyExpDicVos;
    const tables::GeneralDicVo* generalDicVo = nullptr;              ///< The enemy's general. No level names one.
    float firstStepTime = 0;                                         ///< Until the first wave.
    float defendStepTime = 0;                                        ///< Until the red slots begin to spawn.
    int curStep = 1;                                                 ///< The wave's number, from 1.
    int levelExp = 0;                                                ///< Gathered toward the next card choice.
    const tables::TechnologyExpDicVo* technologyExpDicVo = nullptr;  ///< The next card choice; null after the last.
    const tables::LevelStepDicVo* levelStepDicVo = nullptr;          ///< The current wave; null after the last.
    EcsLevelStepVo ecsLevelStepVo;
    int spawnNum = 0;  ///< Units to spawn in this frame.
    float runTime = 0;
    float bossTime = 0;  ///< Left to finish the last wave.
    std::vector<int> percentList;

    [[nodiscard]] bool isLastStep() const { return std::cmp_greater_equal(curStep, levelStepDicVos.size()); }
    [[nodiscard]] bool HasNextStep() const { return levelStepDicVo != nullptr; }
    [[nodiscard]] bool IsTimeOut() const { return bossTime <= 0; }
    /// The current wave's factors on the blue units, and what each of them is worth.
    [[nodiscard]] int AttAdd() const { return HasNextStep() ? levelStepDicVo->AttAdd : 1; }
    [[nodiscard]] int HpAdd() const { return HasNextStep() ? levelStepDicVo->HpAdd : 1; }
    [[nodiscard]] int StepExp() const { return HasNextStep() ? levelStepDicVo->Exp : 0; }
    [[nodiscard]] const std::vector<tables::EcsDropBean>* StepDropConfig() const {
        return HasNextStep() ? &levelStepDicVo->DropConfig : nullptr;
    }

    /// Begins wave 1 and the first experience threshold.
    void Start();
    /// Begins the wave that `curStep` names.
    void UpdateNewStep();
    /// Lets time pass and sets `spawnNum`. The wave stays current until `AdvanceStep`, so that its last burst is its
    /// own.
    void DoUpdate(float durTime);
    /// Draws `spawnNum` units from the wave's mix and clears that number.
    [[nodiscard]] std::vector<tables::UnitId> UnitSpawn();
    /// Goes on to the next wave if this one is complete, and tells whether it was.
    bool AdvanceStep();
    /// Cuts the wave's current wait short.
    void SpeedToNextStep();

    void AddExp(int exp);
    /// Pays for the next card choice if the experience covers it, and tells whether it did.
    bool SpendThreshold();
};

}  // namespace battle
