/*
 * Shows one full-screen panel with a working page and a failure page, and passes its two buttons
 * on to the callbacks given at construction. ShowWorking puts the panel on the stage; ShowFailure
 * only switches the page, so it relies on an earlier ShowWorking.
 */
#include "launcher/PackageStatus.h"

#include "engine/ui/Stage.h"
#include "launcher/UI_PackagePanel.h"

namespace launcher {

namespace {

constexpr int kWorkingPage = 0;
constexpr int kFailedPage = 1;

}  // namespace

PackageStatus::PackageStatus(const engine::Callback<>& retry, const engine::Callback<>& goBack)
    : panel_(UI_PackagePanel::CreateInstance()) {
    panel_->btn_Retry->onClick.Add({this, [retry] { retry(); }});
    panel_->btn_Back->onClick.Add({this, [goBack] { goBack(); }});
    panel_->MakeFullScreen();
}

void PackageStatus::ShowWorking() {
    panel_->c_State->SetPage(kWorkingPage);
    engine::Instance<engine::ui::Stage>().AddChild(panel_);
}

void PackageStatus::ShowFailure(PackageStep step, const std::string& reason) {
    panel_->txt_Step->SetText(step == PackageStep::Version ? "The version check failed."
                                                           : "The check of the game's files failed.");
    // Ends the reason with exactly one added full stop if it has none: "timeout" becomes
    // "timeout.", while "timeout." stays.
    panel_->txt_Reason->SetText(reason.ends_with('.') ? reason : reason + '.');
    panel_->c_State->SetPage(kFailedPage);
}

void PackageStatus::Hide() {
    panel_->RemoveFromParent();
}

}  // namespace launcher
