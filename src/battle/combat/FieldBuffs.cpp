/*
 * Handles the timed buffs that help the whole red side. AddDropBuffer looks up the unlocked level,
 * UpdateBuff records it in dropBufferVos, and AddDropBufferToEcsUnit switches the shared value on
 * and gives each living red unit a buffer. TickFieldBuffs takes both back when the time is up.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "battle/driver/EcsFightManager.h"
#include "data/Saturate.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "frame/LogUtl.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

constexpr float kHealGapSeconds = 1;
constexpr float kNever = std::numeric_limits<float>::max();  // A marker does not tick: it ends with its field buff.

}  // namespace

void EcsFightManager::AddDropBuffer(tables::TechnologyId technologyId) {
    const auto& technologies = data::TechnologyDataProxy::Inst();
    // A buff that is not unlocked is ignored silently; only an unlocked one without a row is an
    // error.
    if (!technologies.GetUnlcokMaxTechnologyVo(technologyId)) return;
    const auto* row = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(technologyId);
    const SkillRow* level = technologies.GetUnlcokMaxTechnologyLevelDicVo(technologyId);
    if (row == nullptr || level == nullptr) {
        frame::LogUtl::LogError(fmt::format("The field buff {} has no row.", ToString(technologyId)));
        return;
    }
    UpdateBuff(*row, *level);
}

void EcsFightManager::UpdateBuff(const tables::TechnologyDicVo& technologyDicVo, const SkillRow& technologyLevelDicVo) {
    const DropBufferVo buff{static_cast<float>(technologyLevelDicVo.AddValue2), technologyDicVo.EffectType,
                            static_cast<float>(technologyLevelDicVo.AddValue)};
    // One entry for each kind: a repeat replaces time and value instead of adding to them, so 4
    // seconds left of 10 become 10 again.
    const auto same = std::ranges::find(dropBufferVos, buff.skillEffectType, &DropBufferVo::skillEffectType);
    (same != dropBufferVos.end() ? *same : dropBufferVos.emplace_back()) = buff;
    AddDropBufferToEcsUnit(buff);
}

void EcsFightManager::AddDropBufferToEcsUnit(DropBufferVo dropBufferVo) {
    if (!isRunning) return;
    const tables::SkillEffectType kind = dropBufferVo.skillEffectType;
    const int value = data::Truncate(dropBufferVo.effectValue);
    // The bonus lies in a shared field that the attack formulas read, so red units have it whether
    // or not they carry a marker.
    SetFieldValue(kind, true, value);

    const bool heals = kind == effect_kind::kHeal;
    // A heal ticks once a second for whole seconds only: 5.8 seconds give 5 ticks.
    const int ticks = heals ? data::Truncate(dropBufferVo.durTime) : 1;
    for (EcsUnitVo* unit : redAliveUnitVos) {
        DamageCall(0, *unit, kind);
        AddBuffer(*unit, heals ? kHealGapSeconds : kNever, ticks, static_cast<float>(value), kind, heals);
    }
}

void EcsFightManager::TickFieldBuffs(float delta) {
    // Backwards, so that erasing an entry does not make the loop skip one.
    for (auto i = std::ssize(dropBufferVos) - 1; i >= 0; --i) {
        dropBufferVos[i].durTime -= delta;
        if (dropBufferVos[i].durTime > 0) continue;
        RemoveDropBufferFromRedEcsUnit(dropBufferVos[i].skillEffectType);
        dropBufferVos.erase(dropBufferVos.begin() + i);
    }
}

void EcsFightManager::RemoveDropBufferFromRedEcsUnit(tables::SkillEffectType skillEffectType) {
    SetFieldValue(skillEffectType, false, 0);
    for (EcsUnitVo* unit : redAliveUnitVos) {
        const auto buffer = std::ranges::find(unit->ecsBufferVos, skillEffectType, &EcsBufferVo::skillEffectType);
        // A unit may have no such buffer, for instance because it joined after the buff began.
        if (buffer == unit->ecsBufferVos.end()) continue;
        // Ended before it is erased, while the reference is still valid.
        EndBuffer(*unit, *buffer);
        unit->ecsBufferVos.erase(buffer);
    }
}

// Kinds without a shared field, such as the heal, change nothing here.
void EcsFightManager::SetFieldValue(tables::SkillEffectType kind, bool isOn, int value) {
    if (kind == effect_kind::kAvoidHitBuff) buffIsAvoidHit = isOn;
    if (kind == effect_kind::kAttSpeedBuff) buffAttSpeedAdd = value;
    if (kind == effect_kind::kAttackBuff) buffAttackAdd = value;
}

}  // namespace battle
