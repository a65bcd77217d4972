#pragma once

#include "frame/panels/Panel.h"
#include "shell/common/UI_AgainPanelBase.h"

namespace shell {

/// Asks whether to start a new game. Confirming leaves it open: its owner closes it once the game has started.
class UI_AgainPanel : public UI_AgainPanelBase, public frame::Panel {
public:
    /// `point` is the talent points carried over. `call` gets true when a video was watched for them.
    void ShowPanelInfo(int point, engine::Callback<bool> call);
    void SureHandler() { sureCall(false); }
    /// No video is offered for a restart.
    void WatchVideo() {}
    void WatchVideoComplete(bool hasReward);

    void RegistListeners(bool isRegist) override;

private:
    engine::Callback<bool> sureCall;
};

}  // namespace shell
