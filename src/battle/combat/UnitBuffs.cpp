/*
 * Runs the timed effects that units carry, from their start through their ticks to their end.
 * AddBuffer only records an effect and sets the hold flags; the particle, the first heal and the
 * freeze damage wait for the next CalculateBuffers, which visits both forces and then the field
 * buffs. The entry's key ties its particle to it, so that EndBuffer can hide the right one.
 */
#include <algorithm>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "frame/Names.h"

namespace battle {
namespace {

/// Sleep and freeze hold a unit still for as long as they last.
void SetHeld(EcsUnitVo& unit, tables::SkillEffectType kind, bool isHeld) {
    // A plain flag is enough because AddBuffer keeps one entry per kind: when that entry ends, no
    // other of its kind still holds the unit.
    if (kind == effect_kind::kSleep) unit.isSleep = isHeld;
    if (kind == effect_kind::kFreeze) unit.isFrozen = isHeld;
}

}  // namespace

void EcsFightManager::AddBuffer(EcsUnitVo& ecsUnitVo, float gapTime, int effectNum, float bufferValue,
                                tables::SkillEffectType skillEffectType, bool needRestart) {
    const auto same = std::ranges::find(ecsUnitVo.ecsBufferVos, skillEffectType, &EcsBufferVo::skillEffectType);
    if (same != ecsUnitVo.ecsBufferVos.end()) {
        // Clearing the flag makes the next tick run ActivateBuffer again, so a freeze hurts and a
        // heal heals once more. The key, effectNum and bufferValue of the first entry stay as they
        // were.
        if (needRestart) same->activate = false;
        same->gapTime = gapTime;
    } else {
        ecsUnitVo.AddBuffer(
            {{.key = bufferKey_++, .gapTime = gapTime, .effectNum = effectNum}, bufferValue, skillEffectType});
    }
    SetHeld(ecsUnitVo, skillEffectType, true);
}

void EcsFightManager::CalculateBuffers() {
    const float delta = engine::Instance<engine::Time>().Delta();
    for (const auto* force : {&blueUnitVos, &redUnitVos}) {
        for (const UnitPtr& unit : *force) {
            // The buffers of a dead unit stand still: they neither tick nor run out here.
            if (!unit->ecsBufferVos.empty() && unit->IsAlive()) DoBufferTick(*unit, delta);
        }
    }
    TickFieldBuffs(delta);
}

void EcsFightManager::DoBufferTick(EcsUnitVo& ecsUnitVo, float deltaTime) {
    std::vector<EcsBufferVo>& buffers = ecsUnitVo.ecsBufferVos;
    // Runs backwards so that an erase shifts only entries already handled. The signed index lets
    // the loop end at -1, also for an empty list.
    for (auto i = std::ssize(buffers) - 1; i >= 0; --i) {
        // The exchange sets the flag and returns its old value, so activation happens once per
        // start and before the first tick.
        if (!std::exchange(buffers[i].activate, true)) ActivateBuffer(ecsUnitVo, buffers[i]);
        if (buffers[i].Tick(deltaTime)) EffectBuffer(ecsUnitVo, buffers[i]);
        if (buffers[i].IsOver()) {
            // Must come before the erase, since it reads the entry's kind and key.
            EndBuffer(ecsUnitVo, buffers[i]);
            buffers.erase(buffers.begin() + i);
        }
    }
}

void EcsFightManager::ActivateBuffer(EcsUnitVo& ecsUnitVo, const EcsBufferVo& ecsBufferVo) {
    const auto show = [&, key = ecsBufferVo.key](const std::string& particle, float height = 0) {
        effects.ShowBuffer(particle, ecsUnitVo.orcaAgent, key, engine::kUp * height);
    };
    switch (ecsBufferVo.skillEffectType) {
        case effect_kind::kSleep: show(frame::ModelName::Sleep, ecsUnitVo.IsCavalry() ? 5 : 3); break;
        case effect_kind::kFreeze:
            DamageUnit(ecsBufferVo.bufferValue, &ecsUnitVo, effect_kind::kFreeze);
            show(frame::ModelName::Frozen);
            break;
        case effect_kind::kAvoidHitBuff: show(frame::ModelName::Buff_MoveSpeed); break;
        case effect_kind::kHeal:
            // The first heal falls at activation; EffectBuffer repeats it on later ticks. Bleeding
            // has no such first stroke.
            Heal(ecsUnitVo, ecsBufferVo.bufferValue);
            show(frame::ModelName::Health);
            break;
        case effect_kind::kAttSpeedBuff: show(frame::ModelName::Buff_AttSpeed); break;
        case effect_kind::kAttackBuff: show(frame::ModelName::Buff_Attack); break;
        default: break;
    }
}

void EcsFightManager::EffectBuffer(EcsUnitVo& ecsUnitVo, const EcsBufferVo& ecsBufferVo) {
    if (ecsBufferVo.skillEffectType == effect_kind::kBleed) {
        DamageUnit(ecsBufferVo.bufferValue, &ecsUnitVo, effect_kind::kBleed);
    } else if (ecsBufferVo.skillEffectType == effect_kind::kHeal) {
        Heal(ecsUnitVo, ecsBufferVo.bufferValue);
    }
}

void EcsFightManager::Heal(EcsUnitVo& unit, float percent) {
    // A percentage of the greatest health, capped by what is missing: with maxHp 200, hp 190 and
    // 10 percent, the smaller of 20 and 10 gives 10. At full health nothing is sent.
    const float amount = std::min(unit.maxHp * percent * 0.01F, unit.maxHp - unit.hp);
    if (amount > 0) DamageUnit(-amount, &unit, effect_kind::kHeal);
}

void EcsFightManager::EndBuffer(EcsUnitVo& unit, const EcsBufferVo& buffer) {
    SetHeld(unit, buffer.skillEffectType, false);
    effects.HideBuffer(buffer.key);
}

void EcsFightManager::RemoveBuffer(EcsUnitVo& ecsUnitVo) {
    // Clears the flags and hides the particles but leaves the entries in the list.
    for (const EcsBufferVo& buffer : ecsUnitVo.ecsBufferVos) EndBuffer(ecsUnitVo, buffer);
}

}  // namespace battle
