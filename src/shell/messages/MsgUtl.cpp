/*
 * Takes reusable objects from UIPoolUtl and fills them; toasts and alerts also go onto the alert
 * layer of GameUIManager. ShowAlert2 and ShowTips build on ShowAlert1 and then choose the page of
 * c_State. A toast goes back to the pool when its transition ends, while pop texts and pop items
 * stay with the caller until the matching return function is called.
 */
#include "shell/messages/MsgUtl.h"

#include "data/TextUtl.h"
#include "data/values/ItemVo.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_AlertPanel.h"
#include "shell/common/UI_ComPopItem.h"
#include "shell/common/UI_ComPopTxt.h"
#include "shell/common/UI_MessageRender.h"
#include "shell/messages/UIPoolUtl.h"
#include "shell/modules/GameUIManager.h"
#include "tables/DicManager.h"

namespace shell::MsgUtl {

using tables::LanguageUtl::GetL;

void ShowMsg(std::string_view msgStr) {
    auto* toast = UIPoolUtl::Inst().GetObject<UI_MessageRender>();
    GameUIManager::Inst().AddToLayer(toast, ModuleLayerType::alert);
    toast->SetMessage(msgStr);
    // ReturnAfter detaches and returns the owner of the transition, so t_pop has to belong to the
    // toast itself.
    UIPoolUtl::Inst().ReturnAfter(*toast->t_pop);
}

UI_AlertPanel* ShowAlert1(std::string_view titleStr, std::string_view msgStr, engine::Callback<> sureCall,
                          engine::Callback<> cancelCall) {
    auto* alert = UIPoolUtl::Inst().GetObject<UI_AlertPanel>();
    alert->ShowAlert(titleStr, msgStr, std::move(sureCall), std::move(cancelCall));
    alert->Show();
    GameUIManager::Inst().AddToLayerAndFullScreeen(alert, ModuleLayerType::alert);
    return alert;
}

UI_AlertPanel* ShowAlert2(std::string_view titleStr, std::string_view msgStr, engine::Callback<> sureCall,
                          engine::Callback<> cancelCall) {
    UI_AlertPanel* alert = ShowAlert1(titleStr, msgStr, std::move(sureCall), std::move(cancelCall));
    // Set on every call, because a pooled alert keeps the page of its last use. Page 1 has both
    // buttons.
    alert->c_State->SetPage(1);
    return alert;
}

void ShowTips(tables::LanID titleLanId, tables::LanID contentLanId, engine::Callback<> sureCall) {
    ShowTips(titleLanId, GetL(contentLanId), std::move(sureCall));
}

void ShowTips(tables::LanID titleLanId, std::string_view msgStr, engine::Callback<> sureCall) {
    // Page 0 has the confirm button alone, and replaces a page 1 left by an earlier ShowAlert2.
    ShowAlert1(GetL(titleLanId), msgStr, std::move(sureCall))->c_State->SetPage(0);
}

UI_ComPopTxt* ShowPopTxt(std::string_view textStr) {
    auto* popTxt = UIPoolUtl::Inst().GetObject<UI_ComPopTxt>();
    popTxt->txt_Info->SetText(textStr);
    return popTxt;
}

void ReturnPoxTxt(UI_ComPopTxt* popTxt) {
    UIPoolUtl::Inst().ReturnObject(popTxt);
}

UI_ComPopItem* ShowPopItem(const data::ItemPtr& itemVo) {
    auto* popItem = UIPoolUtl::Inst().GetObject<UI_ComPopItem>();
    // Both itemVo and its dicVo must be set.
    RenderUtl::ShowPicture(*popItem->img_Icon, itemVo->dicVo->Icon);
    popItem->txt_Num->SetText(data::TextUtl::GetX(itemVo->num));
    return popItem;
}

void ReturnPopItem(UI_ComPopItem* popItem) {
    UIPoolUtl::Inst().ReturnObject(popItem);
}

}  // namespace shell::MsgUtl
