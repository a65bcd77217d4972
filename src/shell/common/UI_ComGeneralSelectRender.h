#pragma once

#include "data/values/Fwd.h"
#include "shell/common/UI_ComGeneralSelectRenderBase.h"

namespace shell {

/// A slot for one general.
class UI_ComGeneralSelectRender : public UI_ComGeneralSelectRenderBase {
public:
    data::GeneralPtr generalVo;
    int index = 0;  ///< For its owner's use.

    /// Null empties the slot.
    void ShowGeneralInfo(const data::GeneralPtr& general);
};

}  // namespace shell
