#pragma once

#include "frame/panels/Panel.h"
#include "shell/common/UI_MessageRenderBase.h"

namespace shell {

/// A toast; `MsgUtl` shows it.
class UI_MessageRender : public UI_MessageRenderBase, public frame::Panel {
public:
    /// Makes the toast as high as the text needs.
    void SetMessage(std::string_view text) {
        txt_info->SetText(text);
        SetHeight(txt_info->Height() + 2 * kMargin);
    }

private:
    static constexpr float kMargin = 22;
};

}  // namespace shell
