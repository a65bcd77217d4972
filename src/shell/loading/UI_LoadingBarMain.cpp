/*
 * Drives the loading bar in one of two ways: a single tween fills it and then closes it, or a
 * timer follows the app's loading progress and closes it shortly after that is complete. Init
 * picks the way and ends the other, and closing is a notice sent to the module system.
 */
#include "shell/loading/UI_LoadingBarMain.h"

#include "frame/App.h"
#include "frame/Names.h"
#include "frame/timers/TimerUtl.h"

namespace shell {

using frame::TimerUtl;

namespace {
constexpr int kFull = 100;
constexpr float kAutoRunSeconds = 4;
}  // namespace

void UI_LoadingBarMain::Init(bool autoRun) {
    bar_progress->SetMax(kFull);
    if (autoRun) {
        bar_progress->SetValue(0);
        _barTweener = &bar_progress->TweenValue(kFull, kAutoRunSeconds).OnComplete({this, &UI_LoadingBarMain::Close});
        TimerUtl::Inst().UnRegist({this, &UI_LoadingBarMain::FollowProgress});
        return;
    }
    // Following goes on from where the self-fill stood: a quarter of its time gives 25.
    _startValue = _barTweener ? static_cast<int>(_barTweener->NormalizedTime() * kFull) : 0;
    _barTweener = nullptr;
    bar_progress->SetValue(_startValue);  // This also ends the self-fill, which then closes nothing.
    TimerUtl::Inst().Regist(0.02F, TimerUtl::kForever, {this, &UI_LoadingBarMain::FollowProgress});
}

void UI_LoadingBarMain::RunTo(int progress, float durTime) {
    if (bar_progress->ValueTween() == nullptr || bar_progress->GetValue() < progress) {
        bar_progress->TweenValue(progress, durTime);
    }
}

void UI_LoadingBarMain::Reset() {
    _barTweener = nullptr;
    TimerUtl::Inst().UnRegist({this, &UI_LoadingBarMain::FollowProgress});
    // A close that is still pending would otherwise hit the bar when it is next in use.
    TimerUtl::Inst().UnRegist({this, &UI_LoadingBarMain::Close});
}

void UI_LoadingBarMain::FollowProgress() {
    const int progress = static_cast<int>(frame::App::Inst().loadingProgress);
    // Maps the progress onto the rest of the bar: from 40, a progress of 50 gives 40 + 50 * 60 /
    // 100 = 70. Multiplying first matters, as 50 / 100 is 0 in integers.
    const int percent = _startValue + progress * (kFull - _startValue) / kFull;
    bar_progress->TweenValue(percent, 0.1F);
    if (progress < kFull) return;
    TimerUtl::Inst().UnRegist({this, &UI_LoadingBarMain::FollowProgress});
    // The delay outlasts the last tween of 0.1 seconds, so the bar can reach its end before it
    // closes.
    TimerUtl::Inst().Regist(0.5F, 1, {this, &UI_LoadingBarMain::Close});
}

void UI_LoadingBarMain::Close() {
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::LoadingBar);
}

}  // namespace shell
