/*
 * Takes a level from its start to a victory or a defeat. `StartLevel` settles a win that is still
 * waiting, then sets up the run, the gate and the drops; from then on `CheckLevelEnd` judges the
 * outcome at the end of each step. A win has two stages, `CompleteLevel` to stop the steps and
 * `CompleteFight` to clear, record, reward and save, whereas a defeat clears the field at once.
 * The flags `isRunning` and `isWonAndWaiting_` let each ending through once, whoever asks for it.
 */
#include <cstdint>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "data/Saturate.h"
#include "data/SoundUtl.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/values/ItemVo.h"
#include "frame/Names.h"
#include "frame/notices/NoticeEvent.h"
#include "frame/platform/PlatformEvents.h"
#include "frame/platform/PlatformManager.h"
#include "frame/timers/TimerUtl.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using data::FightDataProxy;
using data::SoundUtl;
using data::TechnologyDataProxy;
using EventName = frame::PlatformEventName;
using Property = frame::PlatformEventProperty;
namespace NoticeEvent = frame::NoticeEvent;
namespace SoundName = frame::SoundName;

constexpr auto kGateHpBonus = tables::TechnologyId::ID_608010;  // Percent.
constexpr engine::Vector3 kGatePosition{0, 0, -30};
constexpr float kGateAttack = 100;
constexpr float kGateRange = 10;
constexpr float kVictorySeconds = 2;  // For which the field stays as it was won.

std::shared_ptr<EcsLevelVo> NewRun(const tables::LevelDicVo& level) {
    const auto& dic = tables::DicManager::Inst();
    auto run = std::make_shared<EcsLevelVo>();
    // The run points at the caller's row and does not copy it, so the row must outlive the run.
    run->levelDicVo = &level;
    run->levelStepDicVos = dic.LevelStepDicTable().GetLevelStepDicVoByLevelId(level.LevelId);
    run->technologyExpDicVos = dic.TechnologyExpDicTable().GetTechnologyExpDicVoById(level.LevelId);
    run->firstStepTime = level.FirstStepTime;
    run->defendStepTime = level.DefendStepTime;
    run->Start();
    return run;
}

/// Rounded up in whole numbers: a float product that is a hair too high would gain a whole point.
float GateHp(const tables::LevelDicVo& level) {
    const std::int64_t percent = 100LL + TechnologyDataProxy::Inst().GetUnlcokMaxTechnologyVoAddValue(kGateHpBonus);
    // Adding 99 before the division rounds up: with a bonus of 10, an `Hp` of 155 gives 17050,
    // then 17149, then 171, while 150 gives exactly 165. The `100LL` above makes the product 64
    // bits wide, so a large `Hp` does not overflow.
    const std::int64_t hp = (percent * level.Hp + 99) / 100;
    return static_cast<float>(hp);
}

}  // namespace

void EcsFightManager::StartLevel(const tables::LevelDicVo& levelDicVo, bool removeTechnology) {
    CompleteFight();  // A win that still waits for its timer must neither be lost nor end the new level.

    isRunning = true;
    hasRewardBox = true;
    redAutoSpawner = false;
    isCardChoicePending_ = false;
    // Replaces the old run, whose id and time `CompleteFight` needs; that call therefore has to
    // stand above this line.
    ecsLevelVo = NewRun(levelDicVo);

    if (removeTechnology) {
        TechnologyDataProxy::Inst().RemoveTechnologyByType(tables::TechnologyType::JuNei);
        TechnologyDataProxy::Inst().RemoveTechnologyByType(tables::TechnologyType::DanJu);
    }
    // Follows the removal of the cards, so that the calculation starts from the technologies that
    // are left.
    calculate.InitTechnology();
    RaiseGate(levelDicVo);

    buffIsAvoidHit = false;
    buffAttSpeedAdd = 0;
    buffAttackAdd = 0;
    InitOperatSkills();
    drops.BeginLevel(levelDicVo);
    // Needs the new run for the drop configuration of its step, and the tables that `BeginLevel`
    // has just prepared.
    drops.CalculateItemDropRate(ecsLevelVo->StepDropConfig());

    // `ClearFight` does not touch the reward lists, so they can still be read after a level has
    // ended and are emptied here, when the next one begins.
    dropBufferVos.clear();
    waitBirthBoxVos.clear();
    fightItemReawrds.clear();
    fightEquipRewards.clear();
    explosionVos.clear();
    areaHitVos.clear();

    // Sent once the new state is complete, so that listeners find the new level and not remains of
    // the last.
    SendNotice(NoticeEvent::ECS_LEVEL_START);
    SoundUtl::Inst().PlayEffect(SoundName::FightStart);
    SoundUtl::Inst().PlayeFightBGM(SoundName::FightBGM);
}

void EcsFightManager::RaiseGate(const tables::LevelDicVo& levelDicVo) {
    // Taken before the gate draws its key, so the gate belongs to the new level. If the next key
    // is 58, the gate gets 58, its soldiers 59 and up, and lower keys are leftovers.
    firstKeyOfLevel_ = unitKey_;
    // The gate is not put into `redUnitVos`. Loops over that list pass it by, so `AllDead` leaves
    // it standing, and `ClearFight` has to drop it separately.
    redGateUnitVo = std::make_shared<EcsUnitVo>();
    EcsUnitVo& gate = *redGateUnitVo;
    gate.key = unitKey_++;
    gate.forceType = tables::ForceType::Red;
    gate.attack = kGateAttack;
    gate.baseAttackRange = kGateRange;
    gate.orcaBuildPosition = kGatePosition;
    gate.hp = gate.maxHp = GateHp(levelDicVo);
}

void EcsFightManager::CheckLevelEnd() {
    // The list dates from before this step's hits, so when the last blue unit falls, the field
    // counts as empty one step later.
    if (blueAliveUnitVos.empty()) {
        ecsLevelVo->SpeedToNextStep();
        if (!ecsLevelVo->HasNextStep()) CompleteLevel();
    }
    // If the level was won just above, `isRunning` is already false and `LevelFailed` returns at
    // once: a win outranks a timeout or a fallen gate in the same step.
    if (ecsLevelVo->IsTimeOut() || (redGateUnitVo && !redGateUnitVo->IsAlive())) LevelFailed(false);
}

void EcsFightManager::CompleteLevel() {
    if (!isRunning) return;
    isRunning = false;
    hasRewardBox = false;
    isWonAndWaiting_ = true;
    frame::TimerUtl::Inst().Regist(kVictorySeconds, 1, {this, &EcsFightManager::CompleteFight});
}

void EcsFightManager::CompleteFight() {
    // Reads and clears the flag in one go. When `StartLevel` has already settled the win, the
    // timer's later call finds false and leaves the new level alone.
    if (!std::exchange(isWonAndWaiting_, false)) return;
    ClearFight();

    FightDataProxy& fight = FightDataProxy::Inst();
    const int id = ecsLevelVo->levelDicVo->Id;
    const int time = data::Truncate(ecsLevelVo->runTime);
    // Has to be asked before `CompleteEcsFight` records the level, or no clear would count as the
    // first.
    const bool firstTime = !fight.IsCompleteLevel(id);
    const bool newRecord = fight.CompleteEcsFight(id, time);
    const data::RewardList rewards = firstTime ? FirstClearRewards() : data::RewardList();

    SendNotice(NoticeEvent::ECS_LEVEL_REWARD_SHOW, true, rewards, newRecord);
    SendNotice(NoticeEvent::ECS_LEVEL_COMPLETE);
    SoundUtl::Inst().PlayEffect(SoundName::FightSuc);
    SoundUtl::Inst().PlayeNormalBGM(SoundName::GameBGM);
    data::DataFileManager::Inst().SaveFile();
    frame::PlatformManager::Inst().TrackEvent(EventName::LevelComplete,
                                              {{Property::levelId, id},
                                               {Property::isFirstComplete, firstTime},
                                               {Property::completeLevelTime, time},
                                               {Property::totalLevelTime, fight.TotalLevelTime()}});
}

data::RewardList EcsFightManager::FirstClearRewards() {
    const tables::LevelDicVo& level = *ecsLevelVo->levelDicVo;
    data::RewardList rewards;
    for (const tables::ItemBean& item : level.Rewards) rewards.emplace_back(std::make_shared<data::ItemVo>(item));
    for (const tables::EquipReward& equip : level.EquipRewards) {
        // An id without a row in the equipment table is passed over, and the other rewards still
        // go out.
        if (const auto* row = tables::DicManager::Inst().EquipDicTable().GetEquipDicVoByEquipId(equip.Id)) {
            rewards.emplace_back(row);
        }
    }
    // A level without a tip leaves the value as it was.
    if (level.UnlockLanId != tables::LanID{}) unlockLanId = level.UnlockLanId;
    return rewards;
}

// Giving up and losing take the same path and differ only in the event that is tracked. After a
// win, or a second time, the call does nothing.
void EcsFightManager::LevelFailed(bool isAbadon) {
    if (!isRunning) return;
    isRunning = false;
    hasRewardBox = false;
    const int id = ecsLevelVo->levelDicVo->Id;
    const int time = data::Truncate(ecsLevelVo->runTime);
    ClearFight();

    SendNotice(NoticeEvent::ECS_LEVEL_FAILED);
    SendNotice(NoticeEvent::ECS_LEVEL_REWARD_SHOW, false, data::RewardList(), false);
    SoundUtl::Inst().PlayeNormalBGM(SoundName::GameBGM);
    frame::PlatformManager::Inst().TrackEvent(isAbadon ? EventName::LevelAbandon : EventName::LevelFailed,
                                              {{Property::levelId, id}, {Property::completeLevelTime, time}});
}

void EcsFightManager::ClearFight() {
    // The battle may have been paused or sped up. This changes the time scale alone, so the saved
    // battle speed is kept for later.
    SpeedGame(1);
    // The entity systems learn from this list which boxes to take away, so it must be filled
    // before `ecsBoxVos` is emptied.
    waitDestoryBoxVos.insert(waitDestoryBoxVos.end(), ecsBoxVos.begin(), ecsBoxVos.end());
    ecsBoxVos.clear();
    AllDead();
    redGateUnitVo.reset();
    areaHitVos.clear();
    // Attacks in wind-up or in flight go as well, or they would still be waiting to land when the
    // next level starts.
    hitActiveList.clear();
    effectVos.clear();
    effectHitVos.clear();
    for (const EcsGeneralPtr& slot : ecsGeneralVos) {
        if (slot) slot->Reset();
    }
}

void EcsFightManager::SkipToBoss() {
    // Without this test, `back()` on an empty list would be undefined.
    if (!ecsLevelVo || ecsLevelVo->levelStepDicVos.empty()) return;
    AllDead();
    // Takes the last row as the boss's step and uses the number stored in it, not its position in
    // the list. `UpdateNewStep` must follow, as it works on the step set here.
    ecsLevelVo->curStep = ecsLevelVo->levelStepDicVos.back()->Step;
    ecsLevelVo->UpdateNewStep();
    AnnounceNewStep();
}

void EcsFightManager::AllDead() {
    for (const auto* force : {&redUnitVos, &blueUnitVos}) {
        // The records stay listed while the deaths play out; the sweep at the start of a later
        // frame takes them out.
        for (const UnitPtr& unit : *force) unit->Kill();
    }
}

}  // namespace battle
