/*
 * Runs the areas on the ground that go on striking after they were placed. AddAreaHit only queues
 * one; CalculateAreaHits shows its effect on the first pass, ticks it, strikes when a tick is due
 * and drops it once it is over. The damage is a fixed amount handed straight to DamageUnit, so
 * these strikes neither miss nor turn critical.
 */
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "frame/Names.h"

namespace battle {
namespace {

constexpr float kThunderRadius = 5;

/// Any other area only counts down.
bool IsThunder(const EcsAreaHitVo& area) {
    return area.technologyLevelDicVo != nullptr && area.technologyLevelDicVo->TechnologyId == skill::kThunderField;
}

}  // namespace

void EcsFightManager::AddAreaHit(Vector3 position, float gapTime, int effectNum, float effectValue,
                                 const SkillRow* technologyLevelDicVo) {
    areaHitVos.push_back({{.key = areaHitKey_++, .gapTime = gapTime, .effectNum = effectNum},
                          effectValue,
                          position,
                          technologyLevelDicVo});
}

void EcsFightManager::CalculateAreaHits() {
    const float delta = engine::Instance<engine::Time>().Delta();
    // Newest first, and by index: whoever hears of a hit may end the level, which empties the list.
    for (std::size_t i = areaHitVos.size(); i > 0 && i <= areaHitVos.size(); --i) {
        EcsAreaHitVo& area = areaHitVos[i - 1];
        // The exchange returns the old flag, so the effect is shown once, on the area's first
        // pass.
        if (!std::exchange(area.activate, true)) ActivateAreaHit(area);
        // The strike may have emptied the list, so `area` must not be touched after it.
        if (area.Tick(delta)) EffectAreaHit(area);
    }
    std::erase_if(areaHitVos, [](const EcsAreaHitVo& area) { return area.IsOver(); });
}

void EcsFightManager::ActivateAreaHit(const EcsAreaHitVo& ecsAreaHitVo) {
    if (!IsThunder(ecsAreaHitVo)) return;
    // One effect covers all the strikes: 5 of them 0.3 seconds apart give 1.5 seconds.
    effects.ShowPartical(frame::ModelName::LuoLei, ecsAreaHitVo.effectPosition, engine::kNoRotation,
                         ecsAreaHitVo.gapTime * static_cast<float>(ecsAreaHitVo.effectNum));
}

void EcsFightManager::EffectAreaHit(const EcsAreaHitVo& ecsAreaHitVo) {
    if (IsThunder(ecsAreaHitVo)) HurtBlueAround(ecsAreaHitVo.effectPosition, kThunderRadius, ecsAreaHitVo.effectValue);
}

void EcsFightManager::HurtBlueAround(Vector3 centre, float radius, float damage) {
    for (EcsUnitVo* victim : gridContainer.GetEnemysInRange(tables::ForceType::Blue, centre, radius, kEveryone)) {
        DamageUnit(damage, victim, effect_kind::kPlain);
    }
}

}  // namespace battle
