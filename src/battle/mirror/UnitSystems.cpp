/*
 * Keeps unit entities in step with the driver's records and reports finished deaths back to it.
 * The move, attack and death systems only write the wanted clip into `UnitAniData`;
 * `UnitAniSystem` then starts it and keeps its time. When a death clip has run out,
 * `UnitDeadSystem` removes the agent, the entity and the record. Hits and deaths also arrive as
 * key lists, which are turned into colours on the rendered parts and then cleared.
 */
#include "battle/mirror/UnitSystems.h"

#include "battle/crowd/EcsOrcaManager.h"
#include "battle/driver/EcsFightManager.h"
#include "battle/mirror/Aspects.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/core/Log.h"
#include "engine/entities/AnimationPlayer.h"

namespace battle {
namespace {

using engine::Entity;
using engine::LocalTransform;

constexpr float kTurnShare = 0.5F;  ///< Of the angle that remains, in each update.
constexpr float kFlashTime = 0.2F;
constexpr engine::Color kNormalColor{1, 1, 1, 1};
constexpr engine::Color kHitColor{1, 0, 0, 1};
constexpr engine::Color kDeadColor{0, 0, 0, 1};

/// Calls `job(unit, record)` on all cores for every unit that has a record. The driver rests meanwhile.
void RunOnUnits(engine::World& world, const auto& job) {
    auto& driver = EcsFightManager::Inst();
    world.ParallelEach<UnitAniData, UnitData, LocalTransform>(
        [&](Entity, UnitAniData& aniData, UnitData& unitData, LocalTransform& transform) {
            // A unit whose record is gone is passed over. Jobs run side by side, so each may
            // change only the unit and record it is given.
            if (EcsUnitVo* record = driver.GetEcsUnitVoByKey(unitData.forceType, unitData.key)) {
                job(UnitInfoAspecct{transform, unitData, aniData}, *record);
            }
        });
}

}  // namespace

struct UnitMoveSystem::MovementJob {
    void operator()(const UnitInfoAspecct& unit, const EcsUnitVo& record) const {
        // The dead keep their last position and rotation while the death clip plays.
        if (!record.IsAlive()) return;
        unit.transform.position = record.OrcaPosition();
        // In range the position is still followed, but the facing is left to
        // `UnitAttackCheckSystem`.
        if (record.InAttackRange()) return;

        if (record.isMove) {
            engine::Quaternion& rotation = unit.transform.rotation;
            // Half of the remaining angle each time: 90 degrees off becomes 45, then 22.5, which
            // smooths sudden changes of velocity.
            rotation = glm::slerp(rotation, engine::LookRotation(record.orcaAgent->velocity, rotation), kTurnShare);
            unit.ChangeAni(AnimationIds::Run, 0);
        } else if (unit.aniData.curAniId == AnimationIds::Run) {
            unit.ChangeAni(AnimationIds::Idle, 0);
        }
    }
};

void UnitMoveSystem::Update(const engine::SystemContext& context) {
    RunOnUnits(context.world, MovementJob{});
}

void UnitAttackCheckSystem::Update(const engine::SystemContext& context) {
    auto& driver = EcsFightManager::Inst();
    if (driver.waitPlayAttackAniUnit.empty()) return;

    attackers_.Assign(driver.waitPlayAttackAniUnit, &EcsUnitVo::key);
    context.world.Each<UnitAniData, UnitData, LocalTransform>(
        [&](Entity, UnitAniData& aniData, UnitData& unitData, LocalTransform& transform) {
            if (!attackers_.Contains(unitData.key)) return;
            EcsUnitVo* record = driver.GetEcsUnitVoByKey(unitData.forceType, unitData.key);
            if (record == nullptr) return;

            record->UnitState = UnitState::AttackAni;
            const engine::Vector3 toTarget = record->TargetOrcaPosition() - record->OrcaPosition();
            transform.rotation = engine::LookRotation(toTarget, transform.rotation);
            // The limit makes the clip fit into the attack's cooldown. It also tells `AniPlayJob`
            // that this is a new attack.
            UnitInfoAspecct{transform, unitData, aniData}.ChangeAni(AnimationIds::Attack, record->attackResetCd);
        });
    driver.waitPlayAttackAniUnit.clear();
}

struct UnitDeadCheckSystem::CheckDeadJob {
    void operator()(const UnitInfoAspecct& unit, EcsUnitVo& record) const {
        // The state is the memory that death was already asked for, so the clip is requested once.
        if (record.IsAlive() || record.UnitState == UnitState::DeadthAni) return;
        record.UnitState = UnitState::DeadthAni;
        unit.ChangeAni(AnimationIds::Death, 0);
    }
};

void UnitDeadCheckSystem::Update(const engine::SystemContext& context) {
    RunOnUnits(context.world, CheckDeadJob{});
}

struct UnitAniSystem::AniPlayJob {
    engine::ComponentPool<engine::AnimationPlayer>& players;
    float deltaTime;
    float fightSpeed;

    void operator()(Entity entity, UnitAniData& ani) const {
        // A second attack in a row has the same clip id as the first, so only its limit shows that
        // it is new. `Start` resets the limit, otherwise the clip would restart in every update.
        const bool attacksAgain = ani.changeAniId == AnimationIds::Attack && ani.limitAniTime > 0;
        if (ani.changeAniId != ani.curAniId || attacksAgain) {
            Start(ani, players.Find(entity));
        } else {
            ani.curTime += deltaTime;
        }
        // A clip that is over asks for idle, which starts in the next update unless another system
        // asks for something else first. Idle itself just runs on.
        if (ani.curTime >= ani.durTime && ani.curAniId != AnimationIds::Idle) ani.changeAniId = AnimationIds::Idle;
    }

    /// A unit without a model has no player, and its clips take no time.
    void Start(UnitAniData& ani, engine::AnimationPlayer* player) const {
        const int clipId = static_cast<int>(ani.changeAniId);
        const float length = player != nullptr ? player->Length(clipId) : 0;
        const bool mustHurry = ani.limitAniTime > 0 && ani.limitAniTime < length;
        // Clips are only sped up, never slowed. A clip of 1.2 s with a limit of 0.8 s gets the
        // factor 1.5, and at battle speed 2 `durTime` is 1.2 / (1.5 * 2) = 0.4 s. With a limit of
        // 2 s the factor is 1.
        const float speedFactor = mustHurry ? length / ani.limitAniTime : 1;

        ani.curAniId = ani.changeAniId;
        ani.curTime = 0;
        // Game time follows the battle speed already, so a fast battle cuts its clips short as well.
        ani.durTime = length / (speedFactor * fightSpeed);
        ani.limitAniTime = 0;
        if (player != nullptr) player->Run(clipId, speedFactor);
    }
};

void UnitAniSystem::Update(const engine::SystemContext& context) {
    if (context.world.Pool<UnitAniData>().Size() == 0) return;  // The save may not be loaded yet.
    // At least 1, because the clip length is divided by it.
    const auto fightSpeed = static_cast<float>(std::max(data::FightDataProxy::Inst().FightSpeed(), 1));
    context.world.ParallelEach<UnitAniData>(
        AniPlayJob{context.world.Pool<engine::AnimationPlayer>(), context.deltaTime, fightSpeed});
}

void UnitDeadSystem::Update(const engine::SystemContext& context) {
    auto& driver = EcsFightManager::Inst();
    context.world.Each<UnitAniData, UnitData>([&](Entity entity, const UnitAniData& ani, const UnitData& unit) {
        // `AniPlayJob` has by now asked for idle, but `curAniId` is still `Death`. This has to be
        // seen before the next run of `UnitAniSystem` replaces it.
        if (ani.curAniId != AnimationIds::Death || ani.curTime < ani.durTime) return;
        EcsUnitVo* record = driver.GetEcsUnitVoByKey(unit.forceType, unit.key);
        if (record == nullptr) return;

        // The removal comes last because it sends a notice, and a handler that throws must not leave a ghost.
        driver.UnitDeadth(record->OrcaPosition());
        record->UnitState = UnitState::Deadth;
        if (record->orcaAgent) EcsOrcaManager::Inst().RemoveAgent(*record->orcaAgent);
        context.commands.Destroy(entity);
        engine::Guarded([&] { driver.RemoveUnit(unit.forceType, unit.key); });
    });
}

void UnitHitMaterialSystem::Update(const engine::SystemContext& context) {
    auto& driver = EcsFightManager::Inst();
    // Built anew in each update, also from empty lists, so that no key of the last update remains.
    hit_.Assign(driver.hitUnitVos, &EcsHitUnitVo::key);
    killed_.Assign(driver.hitDeathVos, &EcsHitUnitVo::key);

    context.world.Each<UnitHitData>([&](Entity part, UnitHitData& flash) {
        const auto paint = [&](engine::Color color) {
            context.commands.Set(part, ECSMaterialPropertyComponent{color});
        };
        if (IsHitUnit(flash.key)) {
            flash.isHitShow = true;
            // A new hit during a flash starts the time afresh.
            flash.durTime = kFlashTime;
            paint(kHitColor);
        }
        // Comes after the hit, so that a part in both lists ends up black. Ending the flash keeps
        // the normal colour from being painted over it later.
        if (IsDeathUnit(flash.key)) {
            flash.isHitShow = false;
            paint(kDeadColor);
        }
        if (!flash.isHitShow) return;
        // The update of the hit counts too. With steps of 0.06 s, 0.2 s goes to 0.14, 0.08, 0.02
        // and -0.04, so the fourth restores the colour.
        flash.durTime -= context.deltaTime;
        if (flash.durTime <= 0) {
            flash.isHitShow = false;
            paint(kNormalColor);
        }
    });
    // Left in place, the entries would restart the flash in every update.
    driver.hitUnitVos.clear();
    driver.hitDeathVos.clear();
}

}  // namespace battle
