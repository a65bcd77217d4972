#pragma once

#include <optional>
#include <string>

#include "campaign/HeadlessGame.h"
#include "data/values/Reward.h"
#include "engine/core/Handle.h"
#include "tables/LevelDicTable.h"

namespace campaign {

struct Outcome {
    bool isWon = false;
    float seconds = 0;   ///< At speed 1.
    float gateLeft = 1;  ///< From 0 to 1.
    int peakUnits = 0;   ///< The most soldiers alive at once, of both sides.
};

/// The player during a battle: picks cards, gives orders, taps the loot and takes the rewards.
class Commander : public engine::Trackable {
public:
    explicit Commander(HeadlessGame& game);

    Outcome Fight(const tables::LevelDicVo& level);

private:
    void OnOpenModule(const std::string& name);
    void OnResult(bool isWon, const data::RewardList& rewards, bool isNewRecord);

    HeadlessGame& game_;
    bool isCardOffered_ = false;
    std::optional<bool> isWon_;
};

}  // namespace campaign
