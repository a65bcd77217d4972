#pragma once

#include "data/values/Reward.h"
#include "screens/fight/UI_EcsRewardBase.h"

namespace screens::fight {

/// What was in a box that has just been picked up.
class UI_EcsReward : public UI_EcsRewardBase {
public:
    /// Shows an item or a row of equipment; boxes hold nothing else.
    void ShowReward(const data::Reward& reward);
};

}  // namespace screens::fight
