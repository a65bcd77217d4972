/*
 * Draws one needed item against the owned count, which is read once per UpdateCost and not
 * followed afterwards.
 */
#include "shell/common/UI_ComItemCostRender.h"

#include "data/TextUtl.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/ItemVo.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComTips.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComItemCostRender::UpdateCost(const data::ItemPtr& cost) {
    // Must not be null; the tip reads it again at a click.
    itemVo = cost;
    const tables::ItemDicVo& row = *itemVo->dicVo;
    const int owned = data::ItemDataProxy::Inst().GetItemNum(itemVo->itemId);
    const bool isPart = row.ItemType == tables::ItemType::LINGPAI || row.ItemType == tables::ItemType::SUIPIAN;
    RenderUtl::ShowPicture(*img_Icon, row.Icon);
    txt_Num->SetText(isPart ? data::TextUtl::GetDivideAdd(owned, itemVo->num) : std::to_string(itemVo->num));
    // Owning exactly enough is not short: 5 of 5 gives page 0, 4 of 5 gives page 1.
    c_Short->SetPage(owned < itemVo->num ? 1 : 0);
    img_Icon->onClick.Add({this, &UI_ComItemCostRender::ShowTip});
}

void UI_ComItemCostRender::ShowTip() {
    UI_ComTips::ShowAt(*img_Icon, itemVo->Name());
}

}  // namespace shell
