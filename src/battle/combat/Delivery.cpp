/*
 * Turns launched effects into damage once their delay is over. CalculateHits counts down
 * effectHitVos, passes each due effect to Deliver and returns it to the pool. Deliver branches by
 * the kind of attack: strikes hit the victims chosen at launch, shells hit whoever is near the end
 * point now, and skills follow their own rules in DeliverSkill. Each hit then goes through
 * DamageUnit, apart from ground fire and thunder, which use a fixed damage around a point.
 */
#include <utility>

#include <fmt/format.h>

#include "battle/driver/EcsFightManager.h"
#include "battle/numbers/Chance.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/core/Time.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

constexpr float kGroundFireRadius = 5;
constexpr float kGroundFireDamage = 500;
constexpr float kBlastRadius = 3;
constexpr int kBlueTrampleLimit = 9999;
constexpr float kThunderGapSeconds = 0.3F;
constexpr int kThunderStrikes = 5;

/// The row only says what kind of area it is, so the first level serves when the card is held without its unlock.
const tables::TechnologyLevelDicVo* ThunderRow() {
    if (const auto* row = data::TechnologyDataProxy::Inst().GetUnlcokMaxTechnologyLevelDicVo(skill::kThunderField)) {
        return row;
    }
    return tables::DicManager::Inst().TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(
        skill::kThunderField, 1);
}

}  // namespace

void EcsFightManager::CalculateHits() {
    const float delta = engine::Instance<engine::Time>().Delta();
    tmpEffectHitVos_.clear();
    // Swapped out so that effects still on their way can be queued again during the loop.
    tmpEffectHitVos_.swap(effectHitVos);
    for (std::unique_ptr<EffectVo>& effect : tmpEffectHitVos_) {
        effect->hitDelayTime -= delta;
        if (effect->hitDelayTime > 0) {
            effectHitVos.push_back(std::move(effect));
            continue;
        }
        Deliver(*effect);
        // AddEffectVo does not clear hitUnits and launching appends to it, so a reused effect that
        // was not reset would strike its old victims again.
        effect->Reset();
        poolEffectVo_.push_back(std::move(effect));
    }
}

void EcsFightManager::Deliver(const EffectVo& effectVo) {
    // Handled before the attacker is asked for, since ground fire needs none.
    if (effectVo.SkillId() == skill::kGroundFire) HurtBlueAround(effectVo.endPos, kGroundFireRadius, kGroundFireDamage);
    // Only a missing attacker stops the effect; the shot of one that has died since still lands.
    if (!effectVo.attacker) return;

    switch (effectVo.attackId) {
        case attack_kind::kMelee:
        case attack_kind::kArrow:
        case attack_kind::kMagic: DeliverStrikes(effectVo); break;
        case attack_kind::kShell:
            Explode(effectVo, kBlastRadius, nullptr);
            // The gate is in no cell of the grid, so the blast does not find it.
            if (effectVo.target->IsBuild()) DamageUnit(*effectVo.attacker, effectVo.target.get(), nullptr);
            break;
        case attack_kind::kSkill: DeliverSkill(effectVo); break;
        default: DamageUnit(*effectVo.attacker, effectVo.target.get(), nullptr); break;
    }
    PlayEffectSound(EffectType::Arrow, frame::SoundName::Crit1);
}

void EcsFightManager::DeliverStrikes(const EffectVo& effectVo) {
    EcsUnitVo& attacker = *effectVo.attacker;
    for (const UnitPtr& victim : effectVo.hitUnits) DamageUnit(attacker, victim.get(), nullptr);

    if (calculate.Treads(attacker)) effects.ShowPartical(frame::ModelName::Tread, attacker.OrcaPosition());
    // hitUnits must not be empty, as the thunder is placed where the first victim stands.
    if (attacker.IsRed() && attacker.IsMagician() && !effectVo.hitUnits.empty() &&
        Triggers(calculate.GetMagicianThunderRatio())) {
        // Fixed now for every strike of the area: an attack of 50 and a value of 0.5 give 75 each
        // time.
        const float damage = GetUnitNormalAttack(attacker) * (calculate.GetMagicianThunderHit() + 1);
        AddAreaHit(effectVo.hitUnits.front()->OrcaPosition(), kThunderGapSeconds, kThunderStrikes, damage,
                   ThunderRow());
    }
}

void EcsFightManager::DeliverSkill(const EffectVo& effectVo) {
    EcsUnitVo& attacker = *effectVo.attacker;
    const SkillRow* row = effectVo.technologyLevelDicVo;
    const auto strike = [&](const auto& victims) {
        // to_address takes both the raw pointers of the grid and the shared ones in hitUnits.
        for (const auto& victim : victims) DamageUnit(attacker, std::to_address(victim), row);
    };
    switch (effectVo.SkillId()) {
        case skill::kHeavyBlow: DamageUnit(attacker, effectVo.target.get(), row); break;
        case skill::kSweep:
            // AddValue is the radius and AddValue2 the most victims. They are looked for now, so a
            // unit that has left since the launch escapes.
            strike(EnemiesNear(attacker, attacker.OrcaPosition(), static_cast<float>(row->AddValue), row->AddValue2));
            break;
        // DoSkill made one effect for each enemy, so each hits just its own target. Without the
        // row it counts as a normal attack.
        case skill::kVolley: DamageUnit(attacker, effectVo.target.get(), nullptr); break;
        case skill::kTrample:
            strike(EnemiesInReach(attacker, attacker.IsRed() ? calculate.GetCavalryTreadNum() : kBlueTrampleLimit));
            break;
        case skill::kBlast: Explode(effectVo, kBlastRadius, nullptr); break;
        case skill::kThunderbolt: Explode(effectVo, static_cast<float>(row->AddValue), row); break;
        // Strikes the victims the line was drawn through, wherever they are now.
        case skill::kChainLightning: strike(effectVo.hitUnits); break;
        default: frame::LogUtl::LogError(fmt::format("缺少特效伤害处理 {}", ToString(effectVo.SkillId()))); break;
    }
}

// Every victim gets its own rolls for miss and critical. A null `skill` makes it a normal attack.
void EcsFightManager::Explode(const EffectVo& effectVo, float radius, const SkillRow* skill) {
    effects.ShowPartical(frame::ModelName::Explosion, effectVo.endPos);
    for (EcsUnitVo* victim : EnemiesNear(*effectVo.attacker, effectVo.endPos, radius, kEveryone)) {
        DamageUnit(*effectVo.attacker, victim, skill);
    }
}

}  // namespace battle
