/*
 * Puts the question with its point count and reports the answer through one callback: false from
 * the confirm button, true after a rewarded video. Cancel and the backdrop close the panel without
 * calling it.
 */
#include "shell/common/UI_AgainPanel.h"

#include "frame/App.h"
#include "tables/LanguageUtl.h"

namespace shell {

namespace {

constexpr auto kTitle = tables::LanID::ID_1000002;
constexpr auto kQuestion = tables::LanID::ID_1010006;

}  // namespace

void UI_AgainPanel::ShowPanelInfo(int point, engine::Callback<bool> call) {
    txt_Title->SetText(tables::LanguageUtl::GetL(kTitle));
    txt_Info->SetText(tables::LanguageUtl::GetL(kQuestion, point));
    sureCall = std::move(call);
    // With no points to carry over the button is disabled, except in debug mode.
    btn_AD->SetEnabled(point > 0 || frame::App::Inst().isDebug);
}

void UI_AgainPanel::WatchVideoComplete(bool hasReward) {
    // A video without a reward calls nothing and leaves the panel open.
    if (hasReward) sureCall(true);
}

void UI_AgainPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Cancel->onClick, this, &UI_AgainPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, img_Mask->onClick, this, &UI_AgainPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Sure->onClick, this, &UI_AgainPanel::SureHandler);
    RegistListener(isRegist, btn_AD->onClick, this, &UI_AgainPanel::WatchVideo);
}

}  // namespace shell
