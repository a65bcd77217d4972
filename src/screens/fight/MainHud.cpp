/*
 * Keeps the fight screen's readouts in step with the battle driver: gate and boss health, times,
 * experience, waves, speed, technologies and automatic pickup. TimerRepeat polls the values that
 * change steadily, while the other updates have methods of their own. Readouts that depend on the
 * level or gate tolerate its absence. A rewarded video adds pickup time, which TimerRepeat then
 * acts on.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "data/Saturate.h"
#include "data/TextUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "frame/performance/FPSUtl.h"
#include "frame/platform/PlatformManager.h"
#include "frame/utils/FloatToText.h"
#include "screens/fight/UI_EcsFightMain.h"
#include "screens/fight/UI_EcsGeneralSkillRender.h"
#include "screens/fight/UI_EcsTechnologyRender.h"
#include "shell/messages/MsgUtl.h"
#include "tables/ConfigUtl.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {
namespace {

using battle::EcsFightManager;
using data::FightDataProxy;
using frame::PlatformManager;
using tables::LanID;
using tables::ConfigUtl::GetConfig;
using tables::LanguageUtl::GetL;

constexpr auto kPickupSecondsPerVideo = tables::ConfigId::ID_39;
constexpr auto kDoubleSpeedLevel = tables::ConfigId::ID_40;

constexpr LanID kNoticeTitle = LanID::ID_1000002;
constexpr LanID kBossName = LanID::ID_1000056;
constexpr LanID kPickupOffer = LanID::ID_1010027;
constexpr LanID kWaveCounter = LanID::ID_5030004;

void ShowHp(engine::ui::ProgressBar& bar, const battle::EcsUnitVo& unit) {
    // The maximum goes first, so that the new value is not set against the maximum of an earlier
    // unit.
    bar.SetMax(unit.maxHp);
    bar.SetValue(unit.hp);
}

}  // namespace

void UI_EcsFightMain::TimerRepeat() {
    EcsFightManager& driver = EcsFightManager::Inst();
    UpdateGateHp();
    UpdatePickupTime();
    for (auto* button : list_OperatSkill->Items<UI_EcsGeneralSkillRender>()) button->UpdateCdImg();
    // Boxes are collected on each tick for as long as pickup time is left.
    if (FightDataProxy::Inst().AutoPickupTime() > 0) driver.AutoPickupBox();
    UpdateTimes();
    txt_Fps->SetText(fmt::format("{:.0f}", frame::FPSUtl::Inst().fps));
    txt_UnitNum->SetText(std::to_string(driver.GetUnitTotalNums()));
}

void UI_EcsFightMain::UpdateGateHp() {
    const battle::UnitPtr& gate = EcsFightManager::Inst().redGateUnitVo;
    // Without a gate, the bar and text keep what they showed last.
    if (!gate) return;
    ShowHp(*bar_GateHp, *gate);
    txt_GateHp->SetText(fmt::format("{}/{}", frame::FloatToText(gate->hp), frame::FloatToText(gate->maxHp)));
}

void UI_EcsFightMain::UpdateTimes() {
    const auto& level = EcsFightManager::Inst().ecsLevelVo;
    if (!level) return;
    txt_Time->SetText(data::TextUtl::GetTimeFormat1(level->runTime));
    txt_BossTime->SetText(data::TextUtl::GetTimeFormat1(level->bossTime));
    // The boss time is written in every step but shown only in the last one.
    txt_BossTime->SetVisible(level->isLastStep());
}

void UI_EcsFightMain::ExpCall() {
    const auto& level = EcsFightManager::Inst().ecsLevelVo;
    const tables::TechnologyExpDicVo* threshold = level ? level->technologyExpDicVo : nullptr;
    // No level, or no experience row for it: the maximum becomes 1 and neither the value nor the
    // text is set.
    if (threshold == nullptr) {
        bar_Exp->SetMax(1);
        return;
    }
    bar_Exp->SetMax(threshold->Exp);
    bar_Exp->SetValue(level->levelExp);
    txt_Exp->SetText(fmt::format("Lv.{} {}", threshold->Level, level->levelExp));
}

void UI_EcsFightMain::UpdateLevelStep() {
    const auto& level = EcsFightManager::Inst().ecsLevelVo;
    if (!level) return;
    const int waveCount = static_cast<int>(level->levelStepDicVos.size());
    // The step is capped at the number of waves: step 11 of 10 still shows as 10.
    txt_LevelStep->SetText(GetL(kWaveCounter, std::min(level->curStep, waveCount), waveCount));
}

void UI_EcsFightMain::UpdateBossHp() {
    const battle::UnitPtr& boss = EcsFightManager::Inst().bossUnitVo;
    // A missing boss and a dead one are treated alike, hiding both name and bar.
    const bool isAlive = boss && boss->IsAlive();
    if (isAlive) {
        txt_BossName->SetText(GetL(kBossName));
        ShowHp(*bar_BossHp, *boss);
    }
    txt_BossName->SetVisible(isAlive);
    bar_BossHp->SetVisible(isAlive);
}

void UI_EcsFightMain::UpdateSpeedButton() {
    // Double speed appears once the highest completed level reaches the configured one, that level
    // included.
    btn_Speed2->SetVisible(FightDataProxy::Inst().GetMaxCompleteLevelId() >= GetConfig<int>(kDoubleSpeedLevel));
    btn_Speed3->SetVisible(false);
}

void UI_EcsFightMain::ApplySavedSpeed() {
    const int speed = FightDataProxy::Inst().FightSpeed();
    EcsFightManager::Inst().SpeedGame(speed);
    // Pages count from 0, so speed 2 gives page 1. With four pages, speed 5 is cut to 4 and gives
    // page 3. A saved speed must be at least 1, or the page would be negative.
    c_Speed->SetPage(std::min(speed, c_Speed->PageCount()) - 1);  // The fourth page is speed 5.
}

void UI_EcsFightMain::ChangeSpeed(const EventContext& context) {
    // A sender that matches none of the three buttons means normal speed.
    int speed = 1;
    if (context.sender == btn_Speed2) speed = 2;
    if (context.sender == btn_Speed3) speed = 3;
    if (context.sender == btn_Speed5) speed = 5;
    // Saved as well as applied, so that ApplySavedSpeed can restore it.
    FightDataProxy::Inst().SetFightSpeed(speed);
    EcsFightManager::Inst().SpeedGame(speed);
}

void UI_EcsFightMain::UpdateTechnologyList() {
    // Fetched before the count is set, as UpdateTechnology looks up the entries by index. The list
    // is a snapshot, so a newly learned technology appears only after another call.
    effectTechnologyVos = data::TechnologyDataProxy::Inst().GetTechnologysByType(tables::TechnologyType::DanJu);
    list_Technology->SetItemCount(effectTechnologyVos.size());
}

void UI_EcsFightMain::UpdateTechnology(int index, Object& item) {
    item.Cast<UI_EcsTechnologyRender>().UpdateTechnology(*effectTechnologyVos.at(index));
}

void UI_EcsFightMain::ToggleTechnologyList() {
    list_Technology->SetVisible(!list_Technology->IsVisible());
}

void UI_EcsFightMain::UpdateOperatSkill(int index, Object& item) {
    item.Cast<UI_EcsGeneralSkillRender>().ShowSkill(EcsFightManager::Inst().operatSkills.at(index));
}

void UI_EcsFightMain::UpdatePickupTime() {
    autoPickUp->ShowStateInfo();
}

void UI_EcsFightMain::AlertPickUp() {
    // Whole minutes, rounded down: 200 seconds are offered as 3 minutes.
    const int minutes = GetConfig<int>(kPickupSecondsPerVideo) / 60;
    // The empty last callback means that declining has no effect.
    shell::MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kPickupOffer, minutes), {this, &UI_EcsFightMain::SureWatchVideo},
                              {});
}

void UI_EcsFightMain::SureWatchVideo() {
    PlatformManager::Inst().PlayRewardVideoAd({this, &UI_EcsFightMain::WatchVideoComplete});
}

void UI_EcsFightMain::WatchVideoComplete(bool hasReward) {
    // Without the reward, no time is added and no event is tracked.
    if (!hasReward) return;
    FightDataProxy& fight = FightDataProxy::Inst();
    // Time left is kept and a negative remainder is dropped: with 300 seconds granted, 20 left
    // gives 320 and -0.5 left gives 300.
    fight.SetAutoPickupTime(std::max(fight.AutoPickupTime(), 0.0F) + GetConfig<float>(kPickupSecondsPerVideo));
    // The display and the first pickup follow at once instead of waiting for the next TimerRepeat.
    UpdatePickupTime();

    EcsFightManager& driver = EcsFightManager::Inst();
    driver.AutoPickupBox();
    using Property = frame::PlatformEventProperty;
    // The level is reported as 0 when none is loaded.
    PlatformManager::Inst().TrackEvent(frame::PlatformEventName::VideoAutoPick,
                                       {{Property::levelId, driver.ecsLevelVo ? driver.ecsLevelVo->levelDicVo->Id : 0},
                                        {Property::totalLevelTime, data::Truncate(fight.TotalLevelTime())}});
}

}  // namespace screens::fight
