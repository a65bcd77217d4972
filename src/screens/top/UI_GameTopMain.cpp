/*
 * Runs the bars around the home screens: it opens modules from the tabs, leads the player through
 * tutorial steps, and gives coins for a reward video. Button states are derived from the tutorial
 * step and the highest completed level, and are recomputed at Startup and whenever the step
 * changes. Notices drive the rest, such as hiding the tabs during a fight. Startup and Reset form
 * a pair around the feed's timer.
 */
#include "screens/top/UI_GameTopMain.h"

#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "frame/App.h"
#include "frame/Names.h"
#include "frame/platform/PlatformManager.h"
#include "frame/timers/TimerUtl.h"
#include "screens/top/UI_FunButton.h"
#include "screens/top/UI_GeneralAssistant.h"
#include "screens/top/UI_UnlockTips.h"
#include "shell/common/UI_ComItemBar.h"
#include "shell/messages/MsgUtl.h"
#include "tables/ConfigUtl.h"

namespace screens {

using tables::ConfigId;
using tables::GuideId;
using tables::ConfigUtl::GetConfig;
namespace ModuleName = frame::ModuleName;

namespace {

constexpr auto kMostMessages = ConfigId::ID_31;
constexpr auto kVideoCoins = ConfigId::ID_43;
constexpr auto kNoticeTitle = tables::LanID::ID_1000002;
constexpr auto kVideoOffer = tables::LanID::ID_1010033;

/// The page of `c_Guide`: what the tutorial waits for on another tab.
std::string_view AwaitedAt(GuideId step) {
    if (step == GuideId::ID_10012) return "recruit";
    return step == GuideId::ID_10021 ? "study" : "none";
}

}  // namespace

void UI_GameTopMain::InitPanel(const std::any& /*args*/) {
    itemBar_2->ShowItemInfo(tables::ItemID::COIN);
    maxNoticeNum = GetConfig<int>(kMostMessages);
    ShowPlayerName();
    UpdateButton();
}

void UI_GameTopMain::RegistNotices(bool isRegist) {
    using namespace frame::NoticeEvent;
    using Self = UI_GameTopMain;
    RegistNotice(isRegist, MSG_NEW, this, &Self::MsgShow);
    RegistNotice(isRegist, GUIDE_CHANGED, this, &Self::GuideChanged);
    RegistNotice(isRegist, GENERAL_VISIT_NUM_CHANGE, this, &Self::UpdateGeneralRedPoint);
    RegistNotice(isRegist, FIGHT_END, this, &Self::UpdateFightRedPoint);
    RegistNotice(isRegist, FIGHT_GET_REWARD_COMPLETE, this, &Self::UpdateFightRedPoint);
    RegistNotice(isRegist, SHOW_WORLD_OFFICIAL_UPGRADE_PANEL, this, &Self::UpdateFightRedPoint);
    RegistNotice(isRegist, NEW_ACHIEVEMENT_GET, this, &Self::NewAchievementGet);
    RegistNotice(isRegist, frame::SystemEvent::GAME_NEW, this, &Self::NewGame);
    RegistNotice(isRegist, RELEASE_CHANGE, this, &Self::UpdateButton);
    RegistNotice(isRegist, FIGHT3D_Module_State, this, &Self::FightModuleState);
    RegistNotice(isRegist, ECS_LEVEL_START, this, &Self::StartFight);
    // Won or lost, the end of a fight brings back the tabs that its start hid.
    RegistNotice(isRegist, ECS_LEVEL_COMPLETE, this, &Self::EndFight);
    RegistNotice(isRegist, ECS_LEVEL_FAILED, this, &Self::EndFight);
    RegistNotice(isRegist, UNLOCK_TIPS_SHOW, this, &Self::UnlockTipsShow);
}

void UI_GameTopMain::RegistListeners(bool isRegist) {
    // One handler serves all of these, and OpenModule tells them apart by the sender. Those
    // without an entry in its table, such as btn_Build and btn_Map, open nothing there.
    for (Object* button :
         std::initializer_list<Object*>{btn_Build, btn_General, btn_Map, btn_Technology, btn_Bag, btn_GM, btn_Setting,
                                        btn_Official, btn_Ecs, generalAssistant}) {
        RegistListener(isRegist, button->onClick, this, &UI_GameTopMain::OpenModule);
    }
    RegistListener(isRegist, btn_VideoCoin->onClick, this, &UI_GameTopMain::WatchVideo);
}

void UI_GameTopMain::Startup() {
    unlockTips->SetVisible(false);
    UpdateBtnsState();
    // Repeats without end, so it must be taken off in Reset with the same object and method.
    frame::TimerUtl::Inst().Regist(kFeedTick, frame::TimerUtl::kForever, {this, &UI_GameTopMain::TimeRepeat});
}

// Goes from the newest notice to the oldest. The loop ends only because RemoveNotice takes the
// entry out of the list.
void UI_GameTopMain::Reset() {
    while (!notices.empty()) RemoveNotice(notices.size() - 1);
    frame::TimerUtl::Inst().UnRegist({this, &UI_GameTopMain::TimeRepeat});
}

void UI_GameTopMain::ShowPlayerName() {
    engine::ui::TextFormat asTyped = txt_Name->Format();
    // The name is the player's own text, so markup is switched off before it is set; otherwise
    // tags typed into it could be read as formatting.
    asTyped.markup = false;
    txt_Name->SetFormat(std::move(asTyped));
    txt_Name->SetText(data::PlayerDataProxy::Inst().PlayerName());
}

void UI_GameTopMain::OpenModule(engine::ui::EventContext& context) {
    const std::initializer_list<std::pair<Object*, const char*>> modules{
        {btn_General, ModuleName::General},          {btn_Ecs, ModuleName::EcsFight},
        {btn_Technology, ModuleName::EcsTechnology}, {btn_Bag, ModuleName::Bag},
        {btn_Setting, ModuleName::Setting},          {btn_GM, ModuleName::GM}};
    // A new tab needs an entry here as well as in RegistListeners: without the first its click
    // sends nothing, without the second the handler is not called.
    for (const auto& [button, module] : modules) {
        if (button == context.sender) SendNotice(frame::SystemEvent::OPEN_MODULE, module);
    }
}

void UI_GameTopMain::GuideChanged(GuideId guideId) {
    // Must come first, so that the tab clicked below has already been enabled for this step. For
    // ID_10021, btn_Technology is enabled here and then clicked.
    UpdateBtnsState();

    UI_FunButton* tab = nullptr;
    switch (guideId) {
        case GuideId::ID_10011:
        case GuideId::ID_10031: tab = btn_General; break;
        case GuideId::ID_10013:
        case GuideId::ID_10022: tab = btn_Ecs; break;
        case GuideId::ID_10021: tab = btn_Technology; break;
        // Other steps refresh the buttons but leave the player on the current tab.
        default: return;
    }
    tab->SetSelected(true);
    // Goes through the same click listener as a real tap, so the module opens by way of
    // OpenModule.
    tab->FireClick();
}

void UI_GameTopMain::UpdateButton() {
    // Follows the debug flag, and is checked again on RELEASE_CHANGE.
    btn_GM->SetVisible(frame::App::Inst().isDebug);
}

void UI_GameTopMain::UpdateBtnsState() {
    const GuideId step = data::GuideDataProxy::Inst().CurrentGuideId();
    // Either condition is enough. Before step ID_10011, a highest completed level of 2 enables the
    // tab, but 1 does not. The technology tab below goes by the step alone.
    btn_General->SetEnabled(step >= GuideId::ID_10011 || data::FightDataProxy::Inst().GetMaxCompleteLevelId() > 1);
    btn_Technology->SetEnabled(step >= GuideId::ID_10020);
    // The page is looked up by name, so the strings of AwaitedAt must match the page names of
    // c_Guide.
    c_Guide->SetPage(c_Guide->PageOf(AwaitedAt(step)));
    // Comes after the SetEnabled calls, because the red point of btn_General depends on whether
    // that button is enabled.
    UpdateRedPoint();
}

void UI_GameTopMain::UpdateRedPoint() {
    // These tabs have no condition for a red point, so theirs is switched off; btn_General has its
    // own check.
    for (UI_FunButton* button : {btn_Build, btn_Technology, btn_Bag}) button->img_RedPoint->SetVisible(false);
    UpdateGeneralRedPoint();
}

void UI_GameTopMain::UpdateGeneralRedPoint() {
    const bool hasToken = data::ItemDataProxy::Inst().GetItemNum(tables::ItemID::LINGPAI) > 0;
    // A disabled tab shows no red point even with tokens in hand, as the player could not follow
    // it.
    btn_General->img_RedPoint->SetVisible(hasToken && btn_General->IsEnabled());
}

void UI_GameTopMain::NewGame() {
    c_State->SetPage(0);
}

void UI_GameTopMain::FightModuleState(bool isShow) {
    // The assistant is hidden while the fight module is shown, hence the negation.
    generalAssistant->SetVisible(!isShow);
}

void UI_GameTopMain::ShowTabs(bool isShow) {
    // Covers the tabs with their background and pointers. The coin bar and the player's name are
    // not in the list and keep their state.
    for (Object* part :
         std::initializer_list<Object*>{btn_Bag, btn_Technology, btn_Ecs, btn_General, img_Bg, tabPointers}) {
        part->SetVisible(isShow);
    }
}

void UI_GameTopMain::WatchVideo() {
    using tables::LanguageUtl::GetL;
    // The amount offered comes from the same config entry that WatchVideoComplete pays out, so
    // changing kVideoCoins keeps the two in step.
    shell::MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kVideoOffer, GetConfig<int>(kVideoCoins)),
                              {this, &UI_GameTopMain::SureWatchVideo});
}

void UI_GameTopMain::SureWatchVideo() {
    frame::PlatformManager::Inst().PlayRewardVideoAd({this, &UI_GameTopMain::WatchVideoComplete});
}

void UI_GameTopMain::WatchVideoComplete(bool hasReward) {
    // No reward means neither coins nor a tracked event.
    if (!hasReward) return;
    data::ItemDataProxy::Inst().AddItem(tables::ItemID::COIN, GetConfig<int>(kVideoCoins));
    frame::PlatformManager::Inst().TrackEvent(
        frame::PlatformEventName::VideoAddCoin,
        {{frame::PlatformEventProperty::maxlevelId, data::FightDataProxy::Inst().GetMaxCompleteLevelId()}});
}

}  // namespace screens
