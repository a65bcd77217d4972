/*
 * Deals technology cards, lets the player or the automatic choice take one, and closes the module.
 * UpdateInfo turns the dealt rows into cardVos, which the list renders by index; a click or the
 * end of the opening animation sets selectRender, and SelectCard applies that cell's card. A
 * rewarded video deals a new hand without closing. Startup pauses the battle and Reset resumes it,
 * so the two must stay paired.
 */
#include "screens/cards/UI_CardChooseMain.h"

#include "battle/cards/CardDeal.h"
#include "battle/driver/EcsFightManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "frame/App.h"
#include "frame/Names.h"
#include "frame/platform/PlatformManager.h"
#include "screens/cards/UI_CardChooseRender.h"
#include "shell/messages/MsgUtl.h"
#include "tables/DicManager.h"
#include "tables/GeneralDicTable.h"
#include "tables/LevelDicTable.h"
#include "tables/TechnologyDicTable.h"

namespace screens {

using battle::EcsFightManager;
using data::TechnologyDataProxy;
using engine::ui::EventContext;

namespace {

constexpr auto kNoticeTitle = tables::LanID::ID_1000002;
constexpr auto kRedealOffer = tables::LanID::ID_1010025;

/// Does nothing for a card that has reached its top since it was dealt.
void TakeTechnology(tables::TechnologyId id) {
    auto& technologies = TechnologyDataProxy::Inst();
    const data::TechnologyPtr held = technologies.GetTechnologyVoById(id);
    // Only a held card without a next level is turned away; one not yet held passes and is learned
    // by the upgrade below.
    if (held && held->IsCard() && held->nextLevelDicVo == nullptr) return;
    technologies.UpgradeTechnology(id, 1);
    // Sent after the upgrade, so that receivers reading the technology find its new level.
    frame::INotice::SendNotice(frame::NoticeEvent::ECS_TECHNOLOGY_CHANGE, id);
}

}  // namespace

void UI_CardChooseMain::InitPanel(const std::any& /*args*/) {
    list_Skill->itemRenderer = {this, &UI_CardChooseMain::UpdateSkillRender};
    selectRender = nullptr;
}

void UI_CardChooseMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Cancel->onClick, this, &UI_CardChooseMain::CancelCard);
    RegistListener(isRegist, btn_VideoChange->onClick, this, &UI_CardChooseMain::WatchVideo);
    RegistListener(isRegist, btn_Debug->onClick, this, &UI_CardChooseMain::DebugShow);
    // One handler serves the four buttons and tells them apart by the event's sender.
    for (auto* button : {btn_StudyAll_1, btn_StudyAll_2, btn_StudyAll_3, btn_StudyAll_4}) {
        RegistListener(isRegist, button->onClick, this, &UI_CardChooseMain::StudyAll);
    }
}

void UI_CardChooseMain::Startup() {
    // Cleared before the deal, or a panel used in debug mode would open again with the eligible
    // cards added.
    isDebug = false;
    UpdateInfo();
    t_Show->Play({this, &UI_CardChooseMain::ShowEffectComplete});
    EcsFightManager::Inst().PauseGame(true);
    btn_Debug->SetVisible(frame::App::Inst().isDebug);
}

void UI_CardChooseMain::Reset() {
    t_Show->Stop();  // Or its end might pick a second card from a choice already made.
    // The pause is lifted before CheckCardChoose runs, so a pause that came of that call would not
    // be undone here.
    EcsFightManager::Inst().PauseGame(false);
    EcsFightManager::Inst().CheckCardChoose();
}

void UI_CardChooseMain::UpdateInfo() {
    const battle::Cards eligible = battle::EligibleCards();
    battle::Cards shown = battle::DealCards(eligible);
    // The eligible cards are appended whole, without taking out those already dealt: 3 dealt and
    // 10 eligible make 13 cells.
    if (isDebug) shown.insert(shown.end(), eligible.begin(), eligible.end());

    // Rebuilt before the item count is set, because UpdateSkillRender looks up cardVos by cell
    // index.
    cardVos.clear();
    for (const tables::TechnologyDicVo* row : shown) cardVos.push_back({data::CardType::Technology, nullptr, row});
    c_Debug->SetPage(isDebug ? 1 : 0);
    // Page 1 stands for a hand without cards, which happens when the deal yields nothing.
    c_Cards->SetPage(cardVos.empty() ? 1 : 0);
    list_Skill->SetItemCount(cardVos.size());
    list_Skill->ScrollToStart();
}

void UI_CardChooseMain::UpdateSkillRender(int index, engine::ui::Object& item) {
    auto& render = item.Cast<UI_CardChooseRender>();
    render.UpdateTechnology(cardVos[index]);
    render.onClick.Add({this, &UI_CardChooseMain::RenderClick});
}

// Runs when the opening animation ends. Without automatic selection it leaves the choice to the
// player; with it, the first card is taken, or the module closes at once if there is none, so that
// the battle does not wait for a click.
void UI_CardChooseMain::ShowEffectComplete() {
    if (!EcsFightManager::Inst().isAutoSelectTechnology) return;
    if (cardVos.empty()) {
        CloseModule();
        return;
    }
    selectRender = &list_Skill->ItemAt<UI_CardChooseRender>(0);
    SelectCard();
}

void UI_CardChooseMain::RenderClick(EventContext& context) {
    selectRender = context.sender->As<UI_CardChooseRender>();
    SelectCard();
}

void UI_CardChooseMain::SelectCard() {
    // Null from InitPanel until a card is clicked or picked automatically.
    if (selectRender == nullptr) return;
    const data::CardVo& card = selectRender->cardVo;
    if (card.cardType == data::CardType::Technology) {
        TakeTechnology(card.technologyDicVo->Id);
    } else if (const data::GeneralPtr general = data::GeneralDataProxy::Inst().GetGeneral(card.generalDicVo->Id)) {
        EcsFightManager::Inst().AddGeneralToFight(general);
    }
    // Reached even if the technology was at its top or the general was not found, so a selected
    // card ends the choice in either case.
    CloseModule();
}

void UI_CardChooseMain::CloseModule() {
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::CardChoose);
}

void UI_CardChooseMain::WatchVideo() {
    using tables::LanguageUtl::GetL;
    // First step of the new deal: agreeing leads to SureWatchVideo, which plays the video, and its
    // end to WatchVideoComplete.
    shell::MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kRedealOffer), {this, &UI_CardChooseMain::SureWatchVideo});
}

void UI_CardChooseMain::SureWatchVideo() {
    frame::PlatformManager::Inst().PlayRewardVideoAd({this, &UI_CardChooseMain::WatchVideoComplete});
}

void UI_CardChooseMain::WatchVideoComplete(bool hasReward) {
    // Without the reward the present hand stays on offer, but the event below is tracked either
    // way, with 0 for the level and step when no level is loaded.
    if (hasReward) UpdateInfo();
    const auto& level = EcsFightManager::Inst().ecsLevelVo;
    frame::PlatformManager::Inst().TrackEvent(
        frame::PlatformEventName::VideoChangeTechnology,
        {{frame::PlatformEventProperty::levelId, level ? level->levelDicVo->Id : 0},
         {frame::PlatformEventProperty::curStep, level ? level->curStep : 0}});
}

void UI_CardChooseMain::DebugShow() {
    // Stays set until the next Startup, so a deal after a video also lists the eligible cards.
    isDebug = true;
    UpdateInfo();
}

void UI_CardChooseMain::StudyAll(EventContext& context) {
    const engine::ui::Object* sender = context.sender;
    // A sender other than buttons 2 to 4, in practice the first button, means troop 1.
    const int troop = sender == btn_StudyAll_2 ? 2 : sender == btn_StudyAll_3 ? 3 : sender == btn_StudyAll_4 ? 4 : 1;
    const auto& table = tables::DicManager::Inst().TechnologyDicTable();
    auto& technologies = TechnologyDataProxy::Inst();
    for (const auto* row : table.GetTechnologyDicVoByTypeAndEffectTarget(tables::TechnologyType::DanJu, troop)) {
        const data::TechnologyPtr held = technologies.GetTechnologyVoById(row->Id);
        // The upgrade takes a number of levels, not a target: with MaxLv 5, a technology held at 2
        // gets 3 and one not held gets 5.
        technologies.UpgradeTechnology(row->Id, row->MaxLv - (held ? held->lv : 0));
    }
}

}  // namespace screens
