#pragma once

#include "frame/panels/Panel.h"
#include "shell/loading/UI_LoadingBarMainBase.h"

namespace shell {

/// Covers the screen during the boot and a scene switch.
class UI_LoadingBarMain : public UI_LoadingBarMainBase, public frame::Panel {
public:
    /// With `autoRun` the bar fills in four seconds and closes; without, it follows `App::loadingProgress`.
    void Init(bool autoRun);
    /// Moves on to that percentage, unless a running tween has passed it.
    void RunTo(int progress, float durTime);

    void Reset() override;

private:
    void FollowProgress();
    void Close();

    engine::Handle<engine::ui::Tween> _barTweener;
    int _startValue = 0;
};

}  // namespace shell
