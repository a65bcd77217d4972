#pragma once

#include "frame/panels/Panel.h"
#include "shell/common/UI_AlertPanelBase.h"

namespace shell {

/// A message with a confirm button and, on page 1 of `c_State`, a cancel button. `MsgUtl` takes it from the pool, and
/// it goes back there when it closes.
class UI_AlertPanel : public UI_AlertPanelBase, public frame::Panel {
public:
    void ShowAlert(std::string_view titleStr, std::string_view msgStr, engine::Callback<> sure,
                   engine::Callback<> cancel);
    void SureClick() { Answer(sureCall); }
    /// Also a click on the backdrop, whichever buttons show.
    void CancelClick() { Answer(cancelCall); }

    void RegistListeners(bool isRegist) override;
    void Reset() override;

private:
    void Answer(const engine::Callback<>& call);

    engine::Callback<> sureCall;
    engine::Callback<> cancelCall;
    int uses_ = 0;
};

}  // namespace shell
