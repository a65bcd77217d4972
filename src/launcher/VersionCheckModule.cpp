/*
 * Listens to the package steps, appends their log lines to a text and waits for a tap. Show does
 * not start the steps; it only subscribes to them.
 */
#include "launcher/VersionCheckModule.h"

#include "engine/ui/Stage.h"
#include "launcher/UI_UpdateLog.h"
#include "launcher/UI_VersionCheckMain.h"
#include "launcher/VersionResManager.h"

namespace launcher {

void VersionCheckModule::Show(engine::Callback<> versionCheckCompleteCall) {
    versionCheckCompleteCall_ = std::move(versionCheckCompleteCall);
    mainUI_->bar_progress->SetValue(0);
    // The bar runs to 100 on a timer, whatever the steps have really done.
    mainUI_->bar_progress->TweenValue(100, 2);
    isVersionCheckComplete_ = false;
    auto& steps = VersionResManager::Inst();
    steps.logChangeCall.Add({this, &VersionCheckModule::LogChangeHandler});
    steps.versionCheckComplete.Add({this, &VersionCheckModule::MarkComplete});
    mainUI_->onClick.Add({this, &VersionCheckModule::EnterGame});
    engine::Instance<engine::ui::Stage>().AddChild(mainUI_);
}

void VersionCheckModule::Hide() {
    mainUI_->SetVisible(false);
}

void VersionCheckModule::LogChangeHandler(const std::string& log) {
    auto& list = *mainUI_->logPanel->txt_updateList;
    list.SetText(list.Text() + '\n' + log);
}

void VersionCheckModule::EnterGame() {
    // A tap before versionCheckComplete is ignored; MarkComplete sets the flag that lets it
    // through.
    if (isVersionCheckComplete_) versionCheckCompleteCall_();
}

}  // namespace launcher
