/*
 * Fills a card from a general's record and passes clicks on to subscribers. UpdateGeneralRender
 * resets the frame and marks, so the other Show methods must follow it; they read the general it
 * stored. Clicks on the card and on its upgrade mark reach separate events.
 */
#include "shell/common/UI_ComGeneralRender.h"

#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "data/TextUtl.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/GeneralVo.h"
#include "data/values/ItemVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComGeneralRender::UpdateGeneralRender(const data::GeneralPtr& general) {
    generalVo = general;
    // Frame, marks and fragment count are cleared for an empty card too, so nothing of them
    // survives from the previous general.
    ShowSelectImg(false);
    img_Upgrade->SetVisible(false);
    img_Formation->SetVisible(false);
    txt_Level->SetText("");
    c_State->SetPage(generalVo ? 0 : 1);
    if (generalVo) {
        const tables::GeneralDicVo& row = *generalVo->generalDicVo;
        RenderUtl::ShowQuality(*c_Quality, row.Quality);
        RenderUtl::ShowPicture(*img_Head, row.HeadIcon);
        txt_Name->SetText(row.Name);
        comUnitType->ShowUnitType(row.UnitType);
        txt_Intensity->SetText(RenderUtl::GetIntensityText(generalVo->level));
    } else {
        c_Quality->SetPage(0);
    }
    // This runs at every refill and relies on Add holding an equal handler once; otherwise one
    // click would be reported several times.
    onClick.Add({this, &UI_ComGeneralRender::OnRenderClick});
    img_Upgrade->onClick.Add({this, &UI_ComGeneralRender::OnUpgradeClick});
}

void UI_ComGeneralRender::ShowSelectImg(bool isShow) {
    img_Select->SetVisible(isShow);
    c_Chosen->SetPage(isShow ? 1 : 0);
}

void UI_ComGeneralRender::ShowUpgradeImg() {
    if (!generalVo || generalVo->IsMaxLevel()) {
        img_Upgrade->SetVisible(false);
        return;
    }
    const auto& bag = data::ItemDataProxy::Inst();
    const data::ItemList cost = generalVo->UpgradeCost();
    // The mark depends on the whole cost, the text below on the fragment alone: enough fragments
    // may stand beside a hidden mark when another item is short.
    img_Upgrade->SetVisible(bag.HasEnoughItems(cost, false));

    const tables::ItemID fragment = generalVo->generalDicVo->ExchangeItem.ItemId;
    // The cost need not contain the fragment; the text is then empty. With 20 needed it ends in
    // "/20", after the owned count.
    const auto needed = std::ranges::find(cost, fragment, &data::ItemVo::itemId);
    // A veteran's hoard of shards is shortened, so that the count stays clear of the level beside it.
    txt_Level->SetText(needed == cost.end() ? ""
                                            : data::TextUtl::GetShortNum(bag.GetItemNum(fragment)) + "/" +
                                                  std::to_string((*needed)->num));
}

void UI_ComGeneralRender::ShowFormationImg() {
    const bool isPlaced = generalVo && generalVo->IsInFormation();
    img_Formation->SetVisible(isPlaced);
    // Page 0 is for a general in a fight, page 1 for one who is placed but not fighting.
    if (isPlaced) c_Formation->SetPage(battle::EcsFightManager::Inst().IsGenralInFight(generalVo->generalId) ? 0 : 1);
}

// Subscribers get a copy: one of them may fill the card with another general.
void UI_ComGeneralRender::OnRenderClick() {
    onRenderClick(data::GeneralPtr(generalVo));
}

void UI_ComGeneralRender::OnUpgradeClick(engine::ui::EventContext& context) {
    // Without this the click would go on to the card around the mark and count as a click on the
    // card as well.
    context.StopPropagation();
    onUpgradeClick(data::GeneralPtr(generalVo));
}

}  // namespace shell
