/*
 * Keeps the reward drawn last, whose name a click on the icon shows.
 */
#pragma once

#include "data/values/Fwd.h"
#include "shell/common/UI_ComItemRewardRenderBase.h"

namespace tables {
struct ItemBean;
}

namespace shell {

/// One item of a reward.
class UI_ComItemRewardRender : public UI_ComItemRewardRenderBase {
public:
    data::ItemPtr itemVo;

    void UpdateReward(const data::ItemPtr& reward);
    void UpdateReward(const tables::ItemBean& itemBean);
    // Changes the text alone; the count in `itemVo` stays.
    void UpdateNum(int num);

private:
    void ShowTip();
};

}  // namespace shell
