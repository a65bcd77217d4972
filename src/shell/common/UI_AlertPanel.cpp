#include "shell/common/UI_AlertPanel.h"

#include "shell/messages/UIPoolUtl.h"

namespace shell {

void UI_AlertPanel::ShowAlert(std::string_view titleStr, std::string_view msgStr, engine::Callback<> sure,
                              engine::Callback<> cancel) {
    txt_Title->SetText(titleStr);
    c_Title->SetPage(titleStr.empty() ? 1 : 0);
    txt_Info->SetText(msgStr);
    sureCall = std::move(sure);
    cancelCall = std::move(cancel);
    ++uses_;
}

void UI_AlertPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Sure->onClick, this, &UI_AlertPanel::SureClick);
    RegistListener(isRegist, btn_Cancel->onClick, this, &UI_AlertPanel::CancelClick);
    RegistListener(isRegist, img_Mask->onClick, this, &UI_AlertPanel::CancelClick);
}

void UI_AlertPanel::Reset() {
    UIPoolUtl::Inst().ReturnObject(this);
}

void UI_AlertPanel::Answer(const engine::Callback<>& call) {
    const int use = uses_;
    call();
    // A handler that closes this alert and opens another gets this very object again, which must then stay.
    if (use == uses_) HideAndRemoveFromParent();
}

}  // namespace shell
