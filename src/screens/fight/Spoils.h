#pragma once

#include "data/values/Reward.h"

namespace tables {
struct LevelDicVo;
}

namespace screens::fight {

/// What one level has earned, and how often it has been paid. It can outlive its panel: a video may end long after the
/// player took the rewards and went on.
struct Spoils {
    data::RewardList rewards;
    const tables::LevelDicVo* level = nullptr;  ///< Decides the levels of the equipment.
    int grants = 0;

    [[nodiscard]] int LevelId() const;
    /// Pays until everything has been granted that many times in all, and saves if that changed anything.
    void GrantUpTo(int times);

private:
    void GetSingleReward() const;
};

}  // namespace screens::fight
