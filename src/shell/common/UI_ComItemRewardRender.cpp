/*
 * Draws a reward from a shared record or a table bean; the bean is first wrapped in a record, so
 * both take one path.
 */
#include "shell/common/UI_ComItemRewardRender.h"

#include "data/values/ItemVo.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComTips.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComItemRewardRender::UpdateReward(const data::ItemPtr& reward) {
    // Must not be null. It is kept because ShowTip needs the name after this call has ended.
    itemVo = reward;
    RenderUtl::ShowPicture(*img_Icon, itemVo->dicVo->Icon);
    RenderUtl::ShowQuality(*c_Quality, itemVo->dicVo->Quality);
    UpdateNum(itemVo->num);
    img_Icon->onClick.Add({this, &UI_ComItemRewardRender::ShowTip});
}

void UI_ComItemRewardRender::UpdateReward(const tables::ItemBean& itemBean) {
    UpdateReward(std::make_shared<data::ItemVo>(itemBean));
}

void UI_ComItemRewardRender::UpdateNum(int num) {
    txt_Num->SetText(std::to_string(num));
}

void UI_ComItemRewardRender::ShowTip() {
    UI_ComTips::ShowAt(*img_Icon, itemVo->Name());
}

}  // namespace shell
