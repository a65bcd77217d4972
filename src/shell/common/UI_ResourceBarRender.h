#pragma once

#include "shell/common/UI_ResourceBarRenderBase.h"

namespace shell {

class UI_ResourceBarRender : public UI_ResourceBarRenderBase {
public:
    /// A gain floats up from the total.
    void UpdateNum(int totalNum, int addNum) {
        txt_num->SetText(std::to_string(totalNum));
        if (addNum <= 0) return;
        txt_addNum->SetText(std::to_string(addNum));
        t_add->Play();
    }
};

}  // namespace shell
