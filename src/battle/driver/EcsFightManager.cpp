/*
 * Plays the battle frame by frame: it sweeps out removed units, lets the pointer and sound timers
 * run, and while a level is running plays one step of it. Inside a step each phase works on what
 * the one before it left: spawning, grid, targets, speeds and crowd come first, then attacks,
 * hits, buffs and the check for the level's end. Two clocks run side by side: `delta` from the
 * engine's time, and `realDelta`, which is forced to zero while time stands still.
 */
#include "battle/driver/EcsFightManager.h"

#include <algorithm>

#include "battle/crowd/EcsOrcaManager.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"

namespace battle {
namespace {

using data::FightDataProxy;

constexpr float kHoldPickupSeconds = 0.1F;  // Between two boxes taken by a held pointer.
constexpr float kSoundCoolSeconds = 0.5F;   // Until each sound channel has room for one more.

bool IsPointerOverUi() {
    auto* stage = engine::ExistingInstance<engine::ui::Stage>();
    return stage != nullptr && stage->IsPointerOverUi();
}

/// Adds `delta` to a timer, and tells whether that completed a period.
bool Elapses(float& timer, float delta, float period) {
    timer += delta;
    if (timer < period) return false;
    // Subtracting the period keeps the overshoot: at a period of 0.1, a timer of 0.08 plus a delta
    // of 0.03 leaves 0.01 for the next round. One call completes at most one period, so the
    // surplus of a long frame is worked off by later calls.
    timer -= period;
    return true;
}

}  // namespace

EcsFightManager::~EcsFightManager() {
    // Two units that aim at each other would keep each other alive.
    for (const auto* force : {&redUnitVos, &blueUnitVos}) {
        for (const UnitPtr& unit : *force) unit->targetUnitVo.reset();
    }
}

void EcsFightManager::OnCreate() {
    MonoSingleton::OnCreate();
    effects.Attach(Object());
    calculate.onAttackRangeChange = {this, &EcsFightManager::UpdateUnitAttackRange};
    calculate.onAttackNumChange = {this, &EcsFightManager::UpdateUnitAttackNum};

    EcsOrcaManager& crowd = EcsOrcaManager::Inst();
    crowd.activeRect = activeRect;
    crowd.AddObstacle();
}

void EcsFightManager::OnUpdate() {
    // A removal during play just marks its record; erasing waits for this point, where no loop
    // over the unit lists is under way.
    SweepRemovedUnits();
    if (!frame::App::Inst().inited) return;

    const auto& time = engine::Instance<engine::Time>();
    const float delta = time.Delta();
    // A pause thus also stops level time, automatic pickup and skill cooldowns, while a faster
    // battle leaves them at their real pace.
    const float realDelta = time.timeScale > 0 ? time.RealDelta() : 0;
    CheckPointer(delta);
    CoolSounds(delta);
    FightDataProxy::Inst().HookRun(realDelta);
    if (isRunning) StepLevel(delta, realDelta);
}

void EcsFightManager::CheckPointer(float delta) {
    const auto& input = engine::Instance<engine::Input>();
    if (input.PointerReleased() && !IsPointerOverUi()) CheckBoxClick(false);
    // `Elapses` stands last, so its timer grows only in frames where the pointer is held clear of
    // the UI.
    if (input.PointerHeld() && !IsPointerOverUi() && Elapses(clickCheckGap_, delta, kHoldPickupSeconds)) {
        CheckBoxClick(true);
    }
}

void EcsFightManager::CoolSounds(float delta) {
    if (!Elapses(soundGap_, delta, kSoundCoolSeconds)) return;
    attSoundNum_ = std::max(attSoundNum_ - 1, 0);
    hitSoundNum_ = std::max(hitSoundNum_ - 1, 0);
}

void EcsFightManager::StepLevel(float delta, float realDelta) {
    FightDataProxy& fight = FightDataProxy::Inst();
    fight.SetTotalLevelTime(fight.TotalLevelTime() + realDelta);
    if (fight.AutoPickupTime() > 0) fight.SetAutoPickupTime(std::max(fight.AutoPickupTime() - realDelta, 0.0F));

    AutoSpawnUnit();

    gridContainer.ClearGridInfo();
    gridContainer.UpdateGridInfo(redUnitVos);
    gridContainer.UpdateGridInfo(blueUnitVos);
    // Comes after spawning and before the target search, so that new units both seek and take part
    // in this very step.
    ListLivingUnits();
    SearchEnemyTarget(redAliveUnitVos, delta);
    SearchEnemyTarget(blueAliveUnitVos, delta);
    UpdateUnitsSpeed(redUnitVos);
    UpdateUnitsSpeed(blueUnitVos);
    EcsOrcaManager::Inst().DoStep();

    UpdateEffectShow();
    CheckAttack();
    CountDownHitDelayTime();
    CalculateHits();
    CalculateBuffers();
    CalculateAreaHits();
    for (const OperatSkillPtr& skill : operatSkills) {
        if (!skill->CanRelease()) skill->curCd -= realDelta;
    }

    // Has to stay last: a defeat clears the pending hits and boxes and drops the gate, which the
    // phases above work with.
    CheckLevelEnd();
}

void EcsFightManager::SpeedGame(int speed) {
    engine::Instance<engine::Time>().timeScale = static_cast<float>(speed);
}

void EcsFightManager::PauseGame(bool isPause) {
    isPauseGame = isPause;
    if (!isPause) isCardChoicePending_ = false;
    // A pause leaves `isRunning` set, so `StepLevel` is still called; it is the zero scale that
    // holds the battle still.
    SpeedGame(isPause ? 0 : FightDataProxy::Inst().FightSpeed());
}

}  // namespace battle
