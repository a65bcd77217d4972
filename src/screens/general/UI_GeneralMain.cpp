/*
 * Runs the generals screen from clicks and notices. Startup takes a sorted copy of the roster,
 * selects its first general and draws him; after that a click on a card changes the selection, and
 * ShowSelectGeneralInfo redraws the panes that depend on it. Upgrades, visits and unit changes are
 * handed to the data proxy, while the notice handlers bring the cards, slots and counts up to
 * date. The roster callback looks generals up by index in the screen's own copy, so the list has
 * to be refilled whenever that copy changes.
 */
#include "screens/general/UI_GeneralMain.h"

#include <fmt/core.h>
#include <algorithm>
#include "data/SoundUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/GeneralVo.h"
#include "data/values/ItemVo.h"
#include "frame/Names.h"
#include "frame/notices/NoticeEvent.h"
#include "frame/utils/ColorUtl.h"
#include "screens/general/RankDisplay.h"
#include "screens/general/UI_GeneralInfoRender.h"
#include "screens/general/UI_GeneralSkillRender.h"
#include "shell/common/TroopFigures.h"
#include "shell/common/UI_ComGeneralEquipRender.h"
#include "shell/common/UI_ComGeneralRender.h"
#include "shell/common/UI_ComItemBar.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "shell/common/UI_ComProp.h"
#include "shell/common/UI_ComUnitTypeRender.h"
#include "shell/effects/UIUtl.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"

namespace screens {

using data::GeneralDataProxy;
using shell::UI_ComGeneralRender;
namespace NoticeEvent = frame::NoticeEvent;

namespace {

constexpr auto kToken = tables::ItemID::LINGPAI;
// Both the number of visits that btn_Visit10 asks for and the tokens it needs to be enabled, so
// one visit is taken to cost one token.
constexpr int kManyVisits = 10;
constexpr auto kNoSuit = tables::LanID::ID_2050001;

void FillCard(UI_ComGeneralRender& card, const data::GeneralPtr& general) {
    card.UpdateGeneralRender(general);
    card.ShowUpgradeImg();
    card.ShowFormationImg();
}

}  // namespace

// Registers the two cell classes that the list callbacks cast to: UpdateGeneralRender expects the
// first and UpdateUpgradeRender the second.
void UI_GeneralMain::OnConstructed() {
    shell::UIUtl::Regist<UI_ComGeneralRender>("General", "RosterCard");
    shell::UIUtl::Regist<shell::UI_ComItemCostRender>("General", "SmallCost");
}

void UI_GeneralMain::InitPanel(const std::any& /*args*/) {
    list_General->itemRenderer = {this, &UI_GeneralMain::UpdateGeneralRender};
    list_Equip->itemRenderer = {this, &UI_GeneralMain::UpdateEquipRender};
    itemBar_1->ShowItemInfo(kToken);
    // Must be filled before RegistListeners runs, since that loops over the array and would
    // otherwise call through the null pointers it starts with. A render's position here is also
    // its slot index in ShowSlot.
    equipRenderList = {equipRender_1, equipRender_2, equipRender_3, equipRender_4};
}

void UI_GeneralMain::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, NoticeEvent::GENERAL_EQUIP_SELECT, this, &UI_GeneralMain::EquipSelect);
    RegistNotice(isRegist, NoticeEvent::EQUIP_SELL, this, &UI_GeneralMain::EquipSell);
    RegistNotice(isRegist, NoticeEvent::EQUIP_SOME_SELL_SUC, this, &UI_GeneralMain::UpdateEquipList);
    RegistNotice(isRegist, NoticeEvent::GENERAL_UPGRADE_SUCCESS, this, &UI_GeneralMain::GeneralUpgradeSuccess);
    // Shares the upgrade handler, as the same card and panes have to be redrawn.
    RegistNotice(isRegist, NoticeEvent::GENERAL_OFFICIAL_SUCCESS, this, &UI_GeneralMain::GeneralUpgradeSuccess);
    RegistNotice(isRegist, NoticeEvent::GENERAL_VISIT_NUM_CHANGE, this, &UI_GeneralMain::UpdateVisitNum);
    RegistNotice(isRegist, NoticeEvent::GENERAL_VISIT, this, &UI_GeneralMain::NewGeneralVisit);
    RegistNotice(isRegist, NoticeEvent::GENERAL_EXPLOIT_CHANGE, this, &UI_GeneralMain::GeneralExploitChange);
    RegistNotice(isRegist, NoticeEvent::GENERAL_EQUIP_UPGRADE, this, &UI_GeneralMain::ShowSelectGeneralInfo);
    RegistNotice(isRegist, NoticeEvent::BAG_EQUIP_UPGRADE_SUCCESS, this, &UI_GeneralMain::BagUpgradeSuccess);
    RegistNotice(isRegist, NoticeEvent::ITEM_NUM_CHANGE, this, &UI_GeneralMain::ItemNumChange);
}

void UI_GeneralMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Upgrade->onClick, this, &UI_GeneralMain::UpgradeClick);
    RegistListener(isRegist, btn_AddExploit->onClick, this, &UI_GeneralMain::ShowExploitPanel);
    RegistListener(isRegist, btn_Visit->onClick, this, &UI_GeneralMain::RandomVisitGeneral);
    RegistListener(isRegist, btn_Visit10->onClick, this, &UI_GeneralMain::RandomVisitGeneral);
    RegistListener(isRegist, c_SortType->onChanged, this, &UI_GeneralMain::SortTypeChange);
    for (auto* slot : equipRenderList) {
        RegistListener(isRegist, slot->onClick, this, &UI_GeneralMain::ShowEquipSelectPanel);
    }
    RegistListener(isRegist, btn_AutoEquip->onClick, this, &UI_GeneralMain::AutoEquip);
    RegistListener(isRegist, btn_AutoUpgrade->onClick, this, &UI_GeneralMain::AutoUpgrade);
    RegistListener(isRegist, btn_AutoRemove->onClick, this, &UI_GeneralMain::AutoRemoveEquip);
    RegistListener(isRegist, btn_TakeOff->onClick, this, &UI_GeneralMain::AutoRemoveEquip);
    RegistListener(isRegist, btn_Sells->onClick, this, &UI_GeneralMain::ShowSellPanel);
    RegistListener(isRegist, btn_Pic->onClick, this, &UI_GeneralMain::ShowPicPanel);
}

// The roster comes first, because the selection is taken from the front of the sorted copy. With
// no generals the selection is null, and ShowSelectGeneralInfo then draws only the empty portrait.
void UI_GeneralMain::Startup() {
    UpdateGeneralList();
    UpdateEquipList();
    selectGeneralVo = generals.empty() ? nullptr : generals.front();
    ShowSelectGeneralInfo();
    UpdateVisitNum();
    c_State->SetPage(0);
}

void UI_GeneralMain::Reset() {
    list_General->SetItemCount(0);
    ClosePopups();
}

void UI_GeneralMain::UpdateGeneralList() {
    generals = GeneralDataProxy::Inst().GeneralVos();
    // Pairs compare by their first member and then by the second, and std::greater puts the larger
    // in front. A general in formation with quality 2 thus precedes one outside it with quality 4.
    // Generals with equal pairs keep the proxy's order, because the sort is stable.
    std::ranges::stable_sort(generals, std::greater(), [](const data::GeneralPtr& general) {
        return std::pair(general->IsInFormation(), general->generalDicVo->Quality);
    });
    // Set only after the sort, since the renderer reads generals by index.
    list_General->SetItemCount(generals.size());
    list_General->ScrollToStart();
}

void UI_GeneralMain::UpdateGeneralRender(int index, engine::ui::Object& item) {
    auto& card = item.Cast<UI_ComGeneralRender>();
    FillCard(card, generals[index]);
    card.AddRenderClick({this, &UI_GeneralMain::GeneralClick});
    card.AddUpgradeClick({this, &UI_GeneralMain::ShowGeneralUrgradePanel});
}

void UI_GeneralMain::SortTypeChange() {
    UpdateGeneralList();
    ShowSelectGeneralInfo();
}

void UI_GeneralMain::GeneralClick(const data::GeneralPtr& generalVo) {
    selectGeneralVo = generalVo;
    ShowSelectGeneralInfo();
    generalInfoRender->t_Change->Play();
}

// Only the card with the matching id is filled anew, but the upgrade mark is redrawn on every
// card, since paying for one general can leave too little for another. The panes follow only if he
// is the selected one.
void UI_GeneralMain::GeneralUpgradeSuccess(const data::GeneralPtr& generalVo) {
    for (auto* card : list_General->Items<UI_ComGeneralRender>()) {
        if (card->generalVo->generalId == generalVo->generalId) FillCard(*card, generalVo);
        card->ShowUpgradeImg();
    }
    if (generalVo == selectGeneralVo) ShowSelectGeneralInfo();
}

void UI_GeneralMain::UpdateUpgradeImg(const data::ItemVo& item) {
    for (auto* card : list_General->Items<UI_ComGeneralRender>()) {
        if (card->generalVo->generalDicVo->ExchangeItem.ItemId == item.itemId) card->ShowUpgradeImg();
    }
}

void UI_GeneralMain::UpdateVisitNum() {
    const int tokens = data::ItemDataProxy::Inst().GetItemNum(kToken);
    btn_Visit->SetEnabled(tokens > 0);
    img_CanVisit->SetVisible(tokens > 0);
    btn_Visit10->SetEnabled(tokens >= kManyVisits);
}

// Serves both visit buttons and tells them apart by the sender: btn_Visit asks for 1 visit, the
// other for 10.
void UI_GeneralMain::RandomVisitGeneral(engine::ui::EventContext& context) {
    GeneralDataProxy::Inst().PanelVisitGeneral(context.sender == btn_Visit ? 1 : kManyVisits);
}

void UI_GeneralMain::NewGeneralVisit(const data::RewardList& results, bool isShowRewardPanel) {
    bool hasNewGeneral = false;
    for (const data::Reward& result : results) {
        // A gained item may make an upgrade possible, so the cards that use it are refreshed even
        // when no new general arrives and the list is not rebuilt.
        if (const auto* item = std::get_if<data::ItemPtr>(&result)) UpdateUpgradeImg(**item);
        // The flag is carried over from the earlier rewards, so an item after a general does not
        // clear it, and the roster is rebuilt at most once, after the loop.
        hasNewGeneral = hasNewGeneral || std::holds_alternative<data::GeneralPtr>(result);
    }
    if (hasNewGeneral) {
        UpdateGeneralList();
        // After a rebuild the cards may hold other generals than before, so the selection marks
        // have to be set again.
        ShowSelectGeneralInfo();
    }
    if (isShowRewardPanel) ShowVisitResultPanel(results);
}

// The portrait is drawn before the null check because it has an empty state of its own; everything
// after the check needs a general. A card is marked by comparing pointers, so it must hold the
// very object that is selected, not just one with the same id.
void UI_GeneralMain::ShowSelectGeneralInfo() {
    generalInfoRender->ShowGeneralInfo(selectGeneralVo);
    if (!selectGeneralVo) return;
    skillRender->ShowSkillStudyInfo(selectGeneralVo);
    for (int slot = 0; slot < std::ssize(equipRenderList); ++slot) ShowSlot(slot);
    unitTypeRender->UpdateInfo(selectGeneralVo->unitId);
    for (auto* card : list_General->Items<UI_ComGeneralRender>()) {
        card->ShowSelectImg(card->generalVo == selectGeneralVo);
    }
    ShowGeneralProp();
    ShowSuit();
    ShowGeneralExploit();
}

// The index picks the render and is also passed on as the slot number; at() throws for anything
// outside 0 to 3.
void UI_GeneralMain::ShowSlot(int index) {
    equipRenderList.at(index)->ShowEquipById(index, selectGeneralVo);
    equipRenderList.at(index)->ShowUpgradeImg();
}

// Needs a selected general, since his unitId is read without a check. If the unit table has no row
// for that id, neither the figures nor the props are drawn.
void UI_GeneralMain::ShowGeneralProp() {
    if (tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(selectGeneralVo->unitId) == nullptr) return;
    const auto figures = shell::TroopFigures::Equipped(*selectGeneralVo);
    txt_Num->SetText(std::to_string(figures.troops));
    txt_Hp->SetText(std::to_string(figures.hp));
    txt_Attack->SetText(std::to_string(figures.attack));
    // Always one decimal, so a speed of 2 reads 2.0.
    txt_AttackSpeed->SetText(fmt::format("{:.1f}", figures.attackSpeed));
    prop_1->ShowGeneralProp(selectGeneralVo, tables::GeneralPropType::COMMAND);
    prop_2->ShowGeneralProp(selectGeneralVo, tables::GeneralPropType::FORCE);
    prop_3->ShowGeneralProp(selectGeneralVo, tables::GeneralPropType::INTELLIGENCE);
}

// Both texts are set in either case, so a general without a suit does not keep the name and
// description of the one shown before him.
void UI_GeneralMain::ShowSuit() {
    const tables::EquipSuitDicVo* suit = selectGeneralVo->suitDicVo;
    txt_SuitName->SetText(suit != nullptr ? suit->Name : tables::LanguageUtl::GetL(kNoSuit));
    txt_SuitDesc->SetText(suit != nullptr ? suit->Desc : "");
}

void UI_GeneralMain::ShowGeneralExploit() {
    // Has to run before the next line, which reads the bar's visibility: the top rank text appears
    // exactly when the bar is hidden.
    ShowRankProgress(*bar_Exploit, *selectGeneralVo);
    txt_TopRank->SetVisible(!bar_Exploit->IsVisible());
    const std::string name = RankName(*selectGeneralVo);
    const auto* rank = selectGeneralVo->currentGeneralOfficialDicVo;
    // Without a rank row there is no colour to take, so the name is shown plain.
    txt_Exploit->SetText(rank != nullptr ? frame::ColorUtl::GetUbbColorTxt(name, rank->Color) : name);
}

// The notice may name any general, but only the selected one's exploit is on display.
void UI_GeneralMain::GeneralExploitChange(int generalId) {
    if (selectGeneralVo && selectGeneralVo->generalId == generalId) ShowGeneralExploit();
}

/// Every price on the screen is partly in coins, so a sale or a study may change what else can be paid.
void UI_GeneralMain::ItemNumChange(tables::ItemID itemId, int /*num*/) {
    // Tokens are not handled here; the visit buttons are refreshed through
    // GENERAL_VISIT_NUM_CHANGE.
    if (itemId != tables::ItemID::COIN || !selectGeneralVo) return;
    for (auto* card : list_General->Items<UI_ComGeneralRender>()) card->ShowUpgradeImg();
    for (auto* slot : equipRenderList) slot->ShowUpgradeImg();
    skillRender->ShowSkillStudyInfo(selectGeneralVo);
}

// The sound depends on the proxy reporting success. Nothing is redrawn here, as that is left to
// GeneralUpgradeSuccess when its notice arrives.
void UI_GeneralMain::GeneralUpgrade() {
    if (selectGeneralVo && GeneralDataProxy::Inst().UpgradeGeneral(selectGeneralVo, true)) {
        data::SoundUtl::Inst().PlayEffect(frame::SoundName::Upgrade);
    }
}

void UI_GeneralMain::ChangeUnitTypeCall(tables::UnitId unitId) {
    if (!selectGeneralVo) return;
    GeneralDataProxy::Inst().GeneralChangeUnitType(selectGeneralVo, unitId);
    unitTypeRender->UpdateInfo(unitId);
}

void UI_GeneralMain::UpdateUpgradeRender(int index, engine::ui::Object& item) {
    // The price is asked for again for each cell, so there is no stored copy to keep in step with
    // his level.
    if (selectGeneralVo) item.Cast<shell::UI_ComItemCostRender>().UpdateCost(selectGeneralVo->UpgradeCost().at(index));
}

}  // namespace screens
