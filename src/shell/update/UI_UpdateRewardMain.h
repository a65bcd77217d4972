#pragma once

#include "frame/panels/Panel.h"
#include "shell/update/UI_UpdateRewardMainBase.h"

namespace shell {

/// The gift after an update of the game; a larger one when the update cost the player the save.
class UI_UpdateRewardMain : public UI_UpdateRewardMainBase, public frame::Panel {
public:
    void RegistListeners(bool isRegist) override;
    void Startup() override;

private:
    void Claim();

    int rewardNum = 0;     ///< Coins.
    int autoPickTime = 0;  ///< Minutes.
};

}  // namespace shell
