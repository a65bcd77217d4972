/*
 * Binds to one item's table row, then rewrites the number whenever a notice names that item. The
 * first number takes the same path as later ones, through ItemNumChange.
 */
#include "shell/common/UI_ComItemBar.h"

#include "data/TextUtl.h"
#include "data/proxies/ItemDataProxy.h"
#include "frame/notices/NoticeEvent.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComTips.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComItemBar::ShowItemInfo(tables::ItemID itemId) {
    dicVo = tables::DicManager::Inst().ItemDicTable().GetItemDicVoById(itemId);
    // An unknown id unbinds the counter: the old picture and number stay, but notices and clicks
    // have no effect.
    if (dicVo == nullptr) return;
    RenderUtl::ShowPicture(*img_Icon, dicVo->Icon);
    ItemNumChange(itemId, data::ItemDataProxy::Inst().GetItemNum(itemId));
}

void UI_ComItemBar::ItemNumChange(tables::ItemID itemId, int num) {
    // The notice comes for other items too, so the id is checked.
    if (dicVo != nullptr && itemId == dicVo->Id) txt_Num->SetText(data::TextUtl::GetShortNum(num));
}

void UI_ComItemBar::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, frame::NoticeEvent::ITEM_NUM_CHANGE, this, &UI_ComItemBar::ItemNumChange);
}

void UI_ComItemBar::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Icon->onClick, this, &UI_ComItemBar::ShowTip);
}

void UI_ComItemBar::ShowTip() {
    if (dicVo != nullptr) UI_ComTips::ShowAt(*img_Icon, dicVo->Name);
}

}  // namespace shell
