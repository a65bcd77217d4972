#pragma once

#include "data/values/Fwd.h"
#include "shell/common/UI_ComItemCostRenderBase.h"

namespace shell {

/// One item of a price. It is red while the player has less.
class UI_ComItemCostRender : public UI_ComItemCostRenderBase {
public:
    data::ItemPtr itemVo;  ///< Its count is the one needed.

    /// Tokens and fragments show the owned count against the needed one, other items the needed count alone.
    void UpdateCost(const data::ItemPtr& cost);

private:
    void ShowTip();
};

}  // namespace shell
