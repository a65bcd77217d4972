/*
 * Shows attacks and decides when they land. AddEffectVo fills a pooled effect and queues it in
 * effectVos; UpdateEffectShow then starts its particles, lines or projectiles and moves it to
 * effectHitVos with a delay. The Show functions for attacks return that delay in seconds and note
 * in hitUnits the victims that the picture needs. No damage is dealt here: CalculateHits does that
 * when the delay has run out.
 */
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "battle/records/OtherModels.h"
#include "frame/Names.h"
#include "tables/GeneralDicTable.h"

namespace battle {
namespace {

using engine::kUp;
using engine::Vector3;

// `seconds` is both the flight time and the delay of the damage, so that the hit falls together
// with the arrival.
struct Projectile {
    int model;
    float seconds;
};
constexpr Projectile kArrow{other_model::kArrow, 0.5F};
constexpr Projectile kShell{other_model::kShell, 1.0F};
constexpr Projectile kMagic{other_model::kMagic, 0.5F};
constexpr Projectile kVolleyArrow{other_model::kFireArrow, 0.3F};

constexpr float kLightningSeconds = 0.2F;
constexpr float kLightningHeight = 2;
constexpr float kUnshownSkillSeconds = 1;

Projectile ProjectileOf(tables::AttackId kind) {
    if (kind == attack_kind::kArrow) return kArrow;
    // Whatever is neither arrow nor shell flies as magic.
    return kind == attack_kind::kShell ? kShell : kMagic;
}

EcsFlyUnitVo Flight(const EffectVo& effect, Projectile projectile, Vector3 from, Vector3 to) {
    return {projectile.model, from, to, projectile.seconds, effect.attackId};
}

// Takes shared ownership, as the effect outlives the search and a victim may die before the hit.
// It appends, so hitUnits has to be empty beforehand.
void Aim(EffectVo& effect, std::span<EcsUnitVo* const> victims) {
    for (EcsUnitVo* victim : victims) effect.hitUnits.push_back(victim->shared_from_this());
}

/// A general's archers and magicians shoot from the bow or the staff, and at the chest.
void RaiseToWeapon(EffectVo& effect, const data::GeneralVo& general) {
    if (general.generalDicVo == nullptr) return;
    const tables::UnitType type = general.generalDicVo->UnitType;
    if (type != troop::kMagician && type != troop::kArcher) return;
    effect.startPos += type == troop::kMagician ? Vector3(-1, 3, 0) : kUp;
    effect.endPos += kUp;
}

}  // namespace

// Reuses the effect returned last and allocates only when the pool is empty. CalculateHits resets
// effects before they get there.
std::unique_ptr<EffectVo> EcsFightManager::GetEffectVo() {
    if (poolEffectVo_.empty()) return std::make_unique<EffectVo>();
    std::unique_ptr<EffectVo> effect = std::move(poolEffectVo_.back());
    poolEffectVo_.pop_back();
    return effect;
}

void EcsFightManager::AddEffectVo(const UnitPtr& attacker, const UnitPtr& defender, Vector3 startPos, Vector3 endPos,
                                  const SkillRow* technologyLevelDicVo) {
    // The reference is to the effect itself, not to the list's element, so it stays valid if the
    // list grows.
    EffectVo& effect = *effectVos.emplace_back(GetEffectVo());
    effect.attacker = attacker;
    effect.target = defender;
    effect.technologyLevelDicVo = technologyLevelDicVo;
    // The row decides the kind: with one it is a skill, whatever the unit's own attack is.
    effect.attackId = technologyLevelDicVo != nullptr ? attack_kind::kSkill : attacker->ecsUnitDicVo->AttackId;
    effect.startPos = startPos;
    effect.endPos = endPos;
    // Skills keep the plain positions, even for a general.
    if (technologyLevelDicVo == nullptr && attacker->IsGeneral()) RaiseToWeapon(effect, *attacker->generalVo);
}

void EcsFightManager::UpdateEffectShow() {
    for (std::unique_ptr<EffectVo>& effect : effectVos) {
        float delay = 0;
        switch (effect->attackId) {
            case attack_kind::kMelee: delay = ShowJinZhanAttackEffect(*effect); break;
            case attack_kind::kArrow:
            case attack_kind::kShell:
            case attack_kind::kMagic: delay = ShowYuanChengAttackEffect(*effect); break;
            case attack_kind::kSkill: delay = ShowSkillEffect(*effect); break;
            // A kind without a display is not queued; the clear below destroys it.
            default: continue;
        }
        // Ownership moves to effectHitVos, leaving an empty pointer behind until the clear.
        AddEffectHitVo(std::move(effect), delay);
    }
    effectVos.clear();

    for (const Vector3 position : explosionVos) effects.ShowPartical(frame::ModelName::Explosion, position + kUp);
    explosionVos.clear();
}

void EcsFightManager::AddEffectHitVo(std::unique_ptr<EffectVo> effectVo, float hitDelayTime) {
    effectVo->hitDelayTime = hitDelayTime;
    effectHitVos.push_back(std::move(effectVo));
}

// Without a delay, the hit lands on the next pass of CalculateHits. A tread number below 1 falls
// back to the single target.
float EcsFightManager::ShowJinZhanAttackEffect(EffectVo& effectVo) {
    const EcsUnitVo& attacker = *effectVo.attacker;
    if (calculate.Treads(attacker) && calculate.GetCavalryTreadNum() >= 1) {
        Aim(effectVo, EnemiesInReach(attacker, calculate.GetCavalryTreadNum()));
    } else {
        effectVo.hitUnits.push_back(effectVo.target);
    }
    return 0;
}

float EcsFightManager::ShowYuanChengAttackEffect(EffectVo& effectVo) {
    const EcsUnitVo& attacker = *effectVo.attacker;
    const Projectile projectile = ProjectileOf(effectVo.attackId);
    // Comes first because the gate is in no cell of the grid: a search would not find it, so it is
    // entered by hand.
    if (effectVo.target->IsBuild()) {
        const Vector3 gate = effectVo.target->OrcaPosition();
        // Keeps the attacker's own x, so that a row of archers shoots side by side instead of at
        // one point: from x = 4 at a gate at (0, 0, 20) the arrow ends at (4, 2, 20).
        const Vector3 straightAhead(attacker.OrcaPosition().x, gate.y + 2, gate.z);
        waitBirthArrow.push_back(Flight(effectVo, projectile, effectVo.startPos + kUp * 2.0F, straightAhead));
        effectVo.hitUnits.push_back(effectVo.target);
    } else if (calculate.Bounces(attacker)) {
        Aim(effectVo, EnemiesInReach(attacker, calculate.GetMagicianTanSheNum()));
        // Bouncing magic is drawn as a line instead of projectiles, but its damage still waits for
        // the projectile's time.
        ShowLightning(effectVo, kLightningHeight);
    } else {
        Aim(effectVo, EnemiesInReach(attacker, attacker.AttackNum()));
        // One projectile for each victim, while the effect and its delay stay one.
        for (const UnitPtr& victim : effectVo.hitUnits) {
            waitBirthArrow.push_back(
                Flight(effectVo, projectile, effectVo.startPos + kUp * 0.5F, victim->OrcaPosition() + kUp));
        }
    }
    return projectile.seconds;
}

float EcsFightManager::ShowSkillEffect(EffectVo& effectVo) {
    // Asked before the attacker and the row, because ground fire is shown without using either.
    if (effectVo.SkillId() == skill::kGroundFire) {
        effects.ShowPartical(frame::ModelName::FireDrop, effectVo.endPos);
        return 0.5F;
    }
    if (!effectVo.attacker || effectVo.technologyLevelDicVo == nullptr) return kUnshownSkillSeconds;

    const EcsUnitVo& attacker = *effectVo.attacker;
    const SkillRow& row = *effectVo.technologyLevelDicVo;
    // A function, so that the direction is worked out only by the skills that turn their particle.
    const auto facing = [&] { return engine::LookRotation(effectVo.endPos - effectVo.startPos); };
    switch (row.TechnologyId) {
        case skill::kHeavyBlow:
            effects.ShowPartical(frame::ModelName::Tread, effectVo.startPos + kUp * 0.5F, facing());
            // The particle and the blow are timed apart: the damage follows a second after the
            // start.
            return 1;
        case skill::kSweep:
            effects.ShowPartical(frame::ModelName::HengSaoQianJun, effectVo.startPos + kUp * 3.0F, facing(), 1);
            return 0.2F;
        case skill::kVolley:
            Aim(effectVo, EnemiesInReach(attacker, row.AddValue));
            for (const UnitPtr& victim : effectVo.hitUnits) {
                waitBirthArrow.push_back(Flight(effectVo, kVolleyArrow, effectVo.startPos + kUp * 0.5F,
                                                victim->OrcaPosition() + kUp * 0.5F));
            }
            return kVolleyArrow.seconds;
        case skill::kThunderbolt:
            // The bolt falls where the target stands now, not where it stood when the effect was
            // made.
            effects.ShowPartical(frame::ModelName::LuoLei, effectVo.target->OrcaPosition());
            Aim(effectVo,
                EnemiesNear(attacker, effectVo.target->OrcaPosition(), static_cast<float>(row.AddValue), kEveryone));
            return 0.5F;
        case skill::kChainLightning:
            // DeliverSkill strikes exactly these victims, so the choice made here decides the
            // damage too. AddValue is the radius and AddValue2 the most victims.
            Aim(effectVo,
                EnemiesNear(attacker, attacker.OrcaPosition(), static_cast<float>(row.AddValue), row.AddValue2));
            ShowLightning(effectVo, 1.5F);
            return kLightningSeconds;
        // Skills without a picture of their own, such as trample and blast, land after one second.
        default: return kUnshownSkillSeconds;
    }
}

void EcsFightManager::ShowLightning(const EffectVo& effectVo, float heightAtVictims) {
    if (effectVo.hitUnits.empty()) return;  // A line needs two ends.
    const auto above = [](const EcsUnitVo& unit, float height) {
        // The height replaces the unit's own y instead of being added to it.
        return Vector3(unit.OrcaPosition().x, height, unit.OrcaPosition().z);
    };
    // Assigning one point drops those of the last line. The line then runs from the attacker
    // through the victims in the order of hitUnits.
    linePoints_.assign(1, above(*effectVo.attacker, kLightningHeight));
    for (const UnitPtr& victim : effectVo.hitUnits) linePoints_.push_back(above(*victim, heightAtVictims));
    effects.ShowLineRender(frame::ModelName::LineFlash, linePoints_, kLightningSeconds);
}

}  // namespace battle
