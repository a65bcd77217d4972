/*
 * Moves the battle screen between preparing and fighting. Startup picks the level on offer and
 * hooks the screen to the driver, and Reset unhooks it. A fight begins from ChooseLevel, or from
 * Startup itself before the tutorial; both lead to StartLevel, which starts the driver and then
 * fills the display. Notices later bring back the prepare page and open the result. All of this
 * shares levelDicVo: it is set by Startup or ChooseLevel, and read by StartLevel, the dialogue
 * steps and the result, so it must name the level being fought.
 */
#include "screens/fight/UI_EcsFightMain.h"

#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "frame/timers/TimerUtl.h"
#include "screens/fight/UI_EcsFightDialog.h"
#include "screens/fight/UI_EcsFightGeneralPanel.h"
#include "screens/fight/UI_EcsFightRewardPanel.h"
#include "shell/common/UI_ComGeneralChoosePanel.h"
#include "shell/messages/MsgUtl.h"
#include "shell/modules/GameUIManager.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {
namespace {

using battle::EcsFightManager;
using data::FightDataProxy;
using data::GuideDataProxy;
using frame::TimerUtl;
using tables::GuideId;
using tables::LanID;
using tables::LanguageUtl::GetL;
namespace NoticeEvent = frame::NoticeEvent;

constexpr float kHudPeriod = 0.2F;  // Seconds of game time.
constexpr int kFewFreePlaces = 5;   // With no more room than this in the bag, the player is warned.

// The tutorial does not let this level begin before the second general stands in the formation.
constexpr int kSecondGeneralLevel = 3;
constexpr GuideId kSecondGeneralStep = GuideId::ID_10030;

constexpr LanID kNoticeTitle = LanID::ID_1000002;
constexpr LanID kBagNearlyFull = LanID::ID_1010034;
constexpr LanID kPlaceSecondGeneral = LanID::ID_1010028;

// The guide id has its zero value in this state. Winning level 2 is one way out of it, through the
// first GuideMove in UI_EcsFightRewardPanel.
bool IsBeforeTutorial() {
    return GuideDataProxy::Inst().CurrentGuideId() == GuideId{};
}

// If the highest level on record is 7 and it is completed, its right neighbour is offered. If 7 is
// not completed, or has no neighbour because it is the last, 7 itself is offered. Before the
// tutorial the record is not consulted.
const tables::LevelDicVo* LevelOnOffer() {
    const auto& levels = tables::DicManager::Inst().LevelDicTable();
    if (IsBeforeTutorial()) return levels.GetFirstLevelDicVo();
    const int id = FightDataProxy::Inst().GetMaxCompleteLevelId();
    const auto* next = FightDataProxy::Inst().IsCompleteLevel(id) ? levels.GetRightLevelDicVo(id) : nullptr;
    return next != nullptr ? next : levels.GetLevelDicVoById(id);
}

}  // namespace

void UI_EcsFightMain::InitPanel(const std::any& /*args*/) {
    // The renderers have to be in place before a list gets its item count, as list_OperatSkill
    // does in StartLevel, because the rows are filled through them.
    list_General->itemRenderer = {this, &UI_EcsFightMain::UpdateGeneral};
    list_Technology->itemRenderer = {this, &UI_EcsFightMain::UpdateTechnology};
    list_OperatSkill->itemRenderer = {this, &UI_EcsFightMain::UpdateOperatSkill};
    InitDebugControls();
}

void UI_EcsFightMain::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, NoticeEvent::ECS_GENERAL_UNIT_CHANGE, this, &UI_EcsFightMain::GeneralUnitChange);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_COMPLETE, this, &UI_EcsFightMain::LevelComplete);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_REWARD_SHOW, this, &UI_EcsFightMain::LevelRewardShow);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_FAILED, this, &UI_EcsFightMain::ChangeToPrepare);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_FIRST_STEP, this, &UI_EcsFightMain::FirstStep);
    RegistNotice(isRegist, NoticeEvent::ECS_FIRST_DEFEND_STEP, this, &UI_EcsFightMain::FirstDefendStep);
    RegistNotice(isRegist, NoticeEvent::ECS_NEW_LEVEL_STEP, this, &UI_EcsFightMain::UpdateLevelStep);
    RegistNotice(isRegist, NoticeEvent::ECS_TECHNOLOGY_CHANGE, this, &UI_EcsFightMain::TechnologyChange);
    RegistNotice(isRegist, NoticeEvent::ECS_BOSS_APPEAR, this, &UI_EcsFightMain::UpdateBossHp);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_CHOOSE_START, this, &UI_EcsFightMain::ChooseLevel);
    RegistNotice(isRegist, NoticeEvent::RELEASE_CHANGE, this, &UI_EcsFightMain::UpdateDebugState);
}

void UI_EcsFightMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Abandon->onClick, this, &UI_EcsFightMain::Abandon);
    // All four share one handler, which gets the event's context to tell them apart.
    for (Object* button : {btn_Speed1, btn_Speed2, btn_Speed3, btn_Speed5}) {
        RegistListener(isRegist, button->onClick, this, &UI_EcsFightMain::ChangeSpeed);
    }
    RegistListener(isRegist, autoPickUp->onClick, this, &UI_EcsFightMain::AlertPickUp);
    RegistListener(isRegist, btn_HideList->onClick, this, &UI_EcsFightMain::ToggleTechnologyList);
    RegistDebugListeners(isRegist);
}

void UI_EcsFightMain::Startup() {
    txt_Exp->SetText("");
    ListSpawnableUnits();

    if (!ecsFightDialog) ecsFightDialog = UI_EcsFightDialog::CreateInstance();
    ecsFightDialog->MakeFullScreen();
    // Added at each Startup, because Reset takes the dialog off its parent but keeps the object.
    AddChild(ecsFightDialog.Get());
    ecsFightDialog->Show();

    // Must be set before the StartLevel call below, which reads the row without a check.
    levelDicVo = LevelOnOffer();
    UpdatePickupTime();
    UpdateSpeedButton();
    EcsFightManager::Inst().isShowRvoDebug = btn_RVo->IsSelected();
    RenderSlots();
    // Reset cancels the timer by naming the same object and method, so the two calls must change
    // together.
    TimerUtl::Inst().Regist(kHudPeriod, TimerUtl::kForever, {this, &UI_EcsFightMain::TimerRepeat});
    FollowDriver(true);

    // A level may have ended while the screen was hidden, and deaf.
    if (!EcsFightManager::Inst().isRunning) c_State->SetPage(kPrepare);
    // There is nothing to choose yet, so the first level starts at once. By now the dialog exists
    // and the driver is followed, so FirstStep has a bubble to use and no early call of the driver
    // goes unheard.
    if (IsBeforeTutorial()) StartLevel();
    UpdateDebugState();
    scenePanel->Show();
}

void UI_EcsFightMain::Reset() {
    FollowDriver(false);
    if (ecsFightDialog) ecsFightDialog->HideAndRemoveFromParent();
    if (ecsFightGeneralPanel) ecsFightGeneralPanel->HideAndRemoveFromParent();
    // Hiding the result also pays it, through the Reset of that panel, so leaving the screen loses
    // no rewards.
    if (ecsFightRewardPanel) ecsFightRewardPanel->HideAndRemoveFromParent();
    scenePanel->Hide();
    TimerUtl::Inst().UnRegist({this, &UI_EcsFightMain::TimerRepeat});
    if (generalChoosePanel) generalChoosePanel->HideAndRemoveFromParent();
}

void UI_EcsFightMain::Dispose() {
    // A hidden panel has been taken off its parent, so disposing of this screen's children would
    // not reach it. Handles of panels that were never needed are still null.
    for (Object* kept : std::initializer_list<Object*>{generalChoosePanel.Get(), ecsFightDialog.Get(),
                                                       ecsFightGeneralPanel.Get(), ecsFightRewardPanel.Get()}) {
        if (kept != nullptr) kept->Dispose();
    }
    UI_EcsFightMainBase::Dispose();
}

void UI_EcsFightMain::FollowDriver(bool isFollowing) {
    // Generic, because the events carry different arguments. Remove is given a callback built from
    // the same object and method as Add, so that it matches the one added.
    const auto follow = [&](auto& event, auto handler) {
        isFollowing ? event.Add({this, handler}) : event.Remove({this, handler});
    };
    EcsFightManager& driver = EcsFightManager::Inst();
    follow(driver.RewardCall, &UI_EcsFightMain::RewardCall);
    follow(driver.DamageCall, &UI_EcsFightMain::DamageCall);
    follow(driver.SkillCall, &UI_EcsFightMain::SkillCall);
    follow(driver.ExpCall, &UI_EcsFightMain::ExpCall);
}

void UI_EcsFightMain::ChooseLevel(const tables::LevelDicVo* level) {
    levelDicVo = level;
    const auto& equips = data::EquipDataProxy::Inst();
    // Pieces that are taken off go into the bag even when it is full.
    const int freePlaces = std::max(0, equips.EquipMaxNum() - static_cast<int>(equips.GetUnusedEquips().size()));
    // With 100 places and 94 loose pieces, 6 are free and the level starts at once; with 95, 5 are
    // free and the player is asked first. An overfull bag counts as 0 free places, never as a
    // negative number.
    if (freePlaces > kFewFreePlaces) {
        StartLevel();
    } else {
        // The second callback is empty, so turning the warning down starts nothing, although
        // levelDicVo already holds the new choice.
        shell::MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kBagNearlyFull, freePlaces),
                                  {this, &UI_EcsFightMain::StartLevel}, {});
    }
}

void UI_EcsFightMain::StartLevel() {
    EcsFightManager& driver = EcsFightManager::Inst();
    // Leaves before the page or the driver has changed, so the player is still at the formation
    // and can place the second general. Other levels, and the same level at another tutorial step,
    // are not held back.
    if (levelDicVo->Id == kSecondGeneralLevel && driver.GetGeneralInFormationNums() <= 1 &&
        GuideDataProxy::Inst().CurrentGuideId() == kSecondGeneralStep) {
        shell::MsgUtl::ShowMsgById(kPlaceSecondGeneral);
        return;
    }
    txt_Level->SetText(levelDicVo->Name);
    c_State->SetPage(kFighting);
    // The calls below fill the display from the fight that this starts. Were the skill list filled
    // earlier, it would get the count that the driver held before.
    driver.StartLevel(*levelDicVo, true);

    UpdateGateHp();
    ExpCall();
    GeneralUnitSpawner();
    UpdateLevelStep();
    UpdateTechnologyList();
    list_OperatSkill->SetItemCount(driver.operatSkills.size());
    UpdateBossHp();
    UpdateTimes();
    ApplySavedSpeed();
}

void UI_EcsFightMain::Abandon() {
    // The page is not changed here: ChangeToPrepare runs when ECS_LEVEL_FAILED arrives.
    EcsFightManager::Inst().LevelFailed(true);
}

void UI_EcsFightMain::LevelComplete() {
    ChangeToPrepare();
    UpdateSpeedButton();
}

void UI_EcsFightMain::ChangeToPrepare() {
    RenderSlots();
    c_State->SetPage(kPrepare);
    scenePanel->Show();
    // The map may have opened a pop-up over a result that is still open: the result is read first.
    if (ecsFightRewardPanel && ecsFightRewardPanel->Parent() != nullptr) {
        // Adding a child again to the parent it already has brings it to the front. Hiding and
        // showing it instead would run its Reset and pay the rewards before the player has
        // answered.
        ecsFightRewardPanel->Parent()->AddChild(ecsFightRewardPanel.Get());
    }
}

void UI_EcsFightMain::LevelRewardShow(bool isWine, const data::RewardList& rewards, bool isNewRecord) {
    if (!ecsFightRewardPanel) ecsFightRewardPanel = UI_EcsFightRewardPanel::CreateInstance();
    ecsFightRewardPanel->HideAndRemoveFromParent();  // An earlier result that is still open pays first.
    shell::GameUIManager::Inst().AddToLayerAndFullScreeen(ecsFightRewardPanel.Get(), shell::ModuleLayerType::alert);
    // Show passes the rewards on to InitPanel, which also blanks the time and turns to the winning
    // page. The record and the defeat are therefore put on afterwards, or they would be wiped.
    ecsFightRewardPanel->Show(rewards);

    // Looked up by levelDicVo, so that must still be the level just fought. Without a new record,
    // or without an entry for the level, the time stays blank.
    const auto record = isNewRecord ? FightDataProxy::Inst().GetLevelCompleteVo(levelDicVo->Id) : nullptr;
    if (record) ecsFightRewardPanel->ShowNewRecord(record->time);
    if (!isWine) ecsFightRewardPanel->ShowFailInfo();
}

void UI_EcsFightMain::FirstStep() {
    // A zero id means that the level has no line here, so no bubble opens.
    if (levelDicVo->AttLanId > LanID{}) ecsFightDialog->ShowBlueDialog(levelDicVo->AttLanId);
}

void UI_EcsFightMain::FirstDefendStep() {
    if (levelDicVo->DefLanId > LanID{}) ecsFightDialog->ShowRedDialog(levelDicVo->DefLanId);
    // Runs whether or not the level has a line for its defence.
    GeneralUnitSpawner();
}

void UI_EcsFightMain::ShowEcsFightGeneralPanel() {
    if (!ecsFightGeneralPanel) ecsFightGeneralPanel = UI_EcsFightGeneralPanel::CreateInstance();
    ecsFightGeneralPanel->MakeFullScreen();
    AddChild(ecsFightGeneralPanel.Get());
    ecsFightGeneralPanel->Show();
}

}  // namespace screens::fight
