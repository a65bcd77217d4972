/*
 * Works out what a hit does, from the chance to miss to the loss of hit points. The DamageUnit
 * that takes an attacker rolls avoidance, miss and critical, strengthens the damage, adds status
 * effects and ends in the DamageUnit that takes an amount. That one alone changes hp here, and
 * ticks or areas with a fixed damage can use it directly. The helpers at the top add up a unit's
 * own values, its general's equipment and the player's cards, in percent unless stated otherwise.
 */
#include <algorithm>
#include <cmath>

#include "battle/driver/EcsFightManager.h"
#include "battle/numbers/Chance.h"
#include "data/Saturate.h"

namespace battle {
namespace {

constexpr float kOwnMissLimit = 90;  // Percent; the player's cards come on top of it.
constexpr float kBleedGapSeconds = 0.2F;
constexpr int kBleedTicks = 5;

/// What the equipment of the unit's general adds.
float FromGeneral(const EcsUnitVo& unit, float data::BattleSums::*sum) {
    return unit.IsGeneral() ? (*unit.generalVo).*sum : 0;
}

/// The player's cards as they count for an attack: a troop's value, which holds the common cards already, and the
/// common cards once more. Nothing for blue.
float FromCards(const EcsFightCalculate& cards, const EcsUnitVo& unit,
                float (EcsFightCalculate::*value)(tables::UnitType) const) {
    // For a regular troop whose value is 30, with 10 of it from the common cards, this gives 40;
    // another type gets just the 10.
    if (!unit.IsRed()) return 0;
    return (troop::IsRegular(unit.Type()) ? (cards.*value)(unit.Type()) : 0) + (cards.*value)(troop::kEvery);
}

/// A red defender's cards are those of the attacker's type.
float MissRate(const EcsFightCalculate& cards, const EcsUnitVo& attacker, const EcsUnitVo& defender) {
    const float own =
        static_cast<float>(defender.ecsUnitDicVo->MissRate) + FromGeneral(defender, &data::BattleSums::missRateAdd);
    // The limit is applied before the cards: 80 of its own and 20 from the general are cut to 90,
    // and 5 from the cards make it 95.
    return std::min(own, kOwnMissLimit) + (defender.IsRed() ? cards.MissRate(attacker.Type()) : 0);
}

float CriticalRate(const EcsFightCalculate& cards, const EcsUnitVo& attacker) {
    return static_cast<float>(attacker.ecsUnitDicVo->CriticalRate) +
           FromCards(cards, attacker, &EcsFightCalculate::CriticalRate) +
           (attacker.IsRed() ? FromGeneral(attacker, &data::BattleSums::criticalRateAdd) : 0);
}

/// At least double.
float Critical(const EcsFightCalculate& cards, const EcsUnitVo& attacker, float damage) {
    const float percent = static_cast<float>(attacker.ecsUnitDicVo->CriticalHitRate) +
                          FromCards(cards, attacker, &EcsFightCalculate::CriticalHitRate) +
                          (attacker.IsRed() ? FromGeneral(attacker, &data::BattleSums::criticalHitRateAdd) : 0);
    // The percentage scales the doubled damage: at 150, 100 damage becomes 300, and at 60 it is
    // still 200.
    return damage * 2 * std::max(percent, 100.0F) * 0.01F;
}

/// Tread and bounce strengthen normal attacks only; of the skills, only the heavy blow hits harder.
float Strengthened(const EcsFightCalculate& cards, const EcsUnitVo& attacker, const tables::TechnologyLevelDicVo* row,
                   float damage) {
    if (row != nullptr) {
        // An AddValue of 50 makes 100 damage 150.
        return row->TechnologyId == skill::kHeavyBlow ? damage * static_cast<float>(row->AddValue + 100) * 0.01F
                                                      : damage;
    }
    // The flat bonus is added before the factor, so it is multiplied too: 100 with a bonus of 20
    // and a factor of 1.5 gives 180.
    if (cards.Treads(attacker)) return (damage + cards.GetCavalryTreadAdd()) * cards.GetCavalryTreadAddPercent();
    if (cards.Bounces(attacker)) return (damage + cards.GetMagicianTanSheAdd()) * cards.GetMagicianTanSheAddPercent();
    return damage;
}

}  // namespace

// Sets the maximum and fills the unit up to it, so it acts only at the start; a later call must
// not heal a wounded unit.
void EcsFightManager::UpdateHp(EcsUnitVo& ecsUnitVo, bool isInit) const {
    if (!isInit) return;
    const float base = ecsUnitVo.ecsUnitDicVo->Hp;
    if (ecsUnitVo.IsRed()) {
        // Only the base is multiplied: 100 at a factor of 1.2, with 30 from equipment and 20 from
        // cards, gives 170.
        ecsUnitVo.maxHp = base * ecsUnitVo.GetGeneralHpAdd() + FromGeneral(ecsUnitVo, &data::BattleSums::hpAdd) +
                          calculate.HpAdd(ecsUnitVo.Type());
    } else {
        ecsUnitVo.maxHp = base * static_cast<float>(ecsLevelVo ? ecsLevelVo->HpAdd() : 1);
    }
    ecsUnitVo.hp = ecsUnitVo.maxHp;
}

float EcsFightManager::GetUnitNormalAttack(const EcsUnitVo& attacker) const {
    const float base = attacker.GetBaseAttack() + static_cast<float>(attacker.IsRed() ? buffAttackAdd : 0);
    const float add =
        FromCards(calculate, attacker, &EcsFightCalculate::AttAdd) + FromGeneral(attacker, &data::BattleSums::attAdd);
    const float fix = FromCards(calculate, attacker, &EcsFightCalculate::AttFix);
    const float percent = FromCards(calculate, attacker, &EcsFightCalculate::AttFixPercent);
    // The added attack counts by its square root, and at least as 1, so that without it the base
    // still stands. With base 10, add 4, fix 5 and 20 percent: 120 * (5 + 10 * 2) * 0.01 = 30.
    return (percent + 100) * (fix + base * std::sqrt(std::max(add, 1.0F))) * 0.01F;
}

void EcsFightManager::DamageUnit(EcsUnitVo& attacker, EcsUnitVo* defender, const SkillRow* technologyLevelDicVo) {
    if (defender == nullptr) return;
    // Avoided and missed hits are reported with 0 damage and end here: no status effect, and the
    // victim does not turn on the attacker.
    if (defender->IsRed() && buffIsAvoidHit) {
        DamageCall(0, *defender, effect_kind::kAvoided);
        return;
    }
    if (!defender->IsBuild() && Happens(MissRate(calculate, attacker, *defender))) {
        DamageCall(0, *defender, effect_kind::kMiss);
        return;
    }

    float damage = GetUnitNormalAttack(attacker);
    const bool isCritical = Happens(CriticalRate(calculate, attacker));
    if (isCritical) damage = Critical(calculate, attacker, damage);
    damage = Strengthened(calculate, attacker, technologyLevelDicVo, damage);
    // Uses the strengthened damage, but comes before the special hits, so these do not feed the
    // bleeding worked out there.
    if (attacker.IsRed()) InflictStatus(attacker, *defender, damage);
    damage = ApplySpecialHits(attacker, *defender, damage);
    DamageUnit(damage, defender, isCritical ? effect_kind::kCritical : effect_kind::kPlain);

    // A blue unit that survives turns on its attacker if it has no target or only a building; one
    // that already fights a unit keeps its target.
    const bool hasNoFoe = !defender->targetUnitVo || defender->targetUnitVo->IsBuild();
    if (defender->IsBlue() && defender->IsAlive() && hasNoFoe) defender->targetUnitVo = attacker.shared_from_this();
}

// The three effects are independent of each other, so one hit can bring them all.
void EcsFightManager::InflictStatus(const EcsUnitVo& attacker, EcsUnitVo& defender, float damage) {
    const tables::UnitType type = attacker.Type();
    if (calculate.IsBleed(type)) {
        // Half the damage is spread over the ticks: 100 damage and a BleedAdd of 3 give 3 + 10 =
        // 13 a tick, 65 over five ticks.
        const float tick = calculate.BleedAdd(type) + damage * 0.5F / kBleedTicks;
        AddBuffer(defender, kBleedGapSeconds, kBleedTicks, tick, effect_kind::kBleed, false);
    }
    if (Triggers(calculate.SleepRate(type))) {
        AddBuffer(defender, calculate.SleepTime(type), 1, 0, effect_kind::kSleep, false);
    }
    if (Triggers(calculate.FrozenRate(type))) {
        const float frost = attacker.IsMagician() ? calculate.GetMagicianFrozenHit() : 0;
        AddBuffer(defender, calculate.FrozenTime(type), 1, frost, effect_kind::kFreeze, false);
    }
}

float EcsFightManager::ApplySpecialHits(const EcsUnitVo& attacker, EcsUnitVo& defender, float damage) {
    if (defender.IsBuild()) return damage;
    if (attacker.IsRed() && attacker.IsCavalry() && Triggers(calculate.GetCavalryThumpRatio())) {
        damage *= calculate.GetCavalryThumpHit() + 1;
    }
    if (attacker.IsRed() && attacker.IsArcher() && Triggers(calculate.GetArcherBloodRatio())) {
        // The bleeding comes on top of the hit: 100 damage and a value of 0.5 give 30 a tick, 150
        // in all.
        const float tick = damage * (calculate.GetArcherBloodHit() + 1) / kBleedTicks;
        AddBuffer(defender, kBleedGapSeconds, kBleedTicks, tick, effect_kind::kBleed, false);
    }
    if (defender.IsRed() && defender.IsInfantry() && Triggers(calculate.GetInfantryAvoidHitRatio())) {
        damage *= 1 - calculate.GetInfantryAvoidHit();
    }
    return damage;
}

void EcsFightManager::DamageUnit(float hit, EcsUnitVo* defender, tables::SkillEffectType skillEffectType) {
    // The dead are turned away, so a unit enters hitDeathVos and gives its experience once.
    if (defender == nullptr || !defender->IsAlive()) return;
    // A heal has to arrive as a negative amount to raise hp; the minimum of 1 would turn it into
    // damage.
    if (skillEffectType != effect_kind::kHeal) hit = std::max(1.0F, hit);
    defender->hp -= hit;

    if (!defender->IsBuild()) {
        (defender->IsAlive() ? hitUnitVos : hitDeathVos).push_back({defender->key});
        if (!defender->IsAlive()) AddExp(defender->exp);
    }
    // The reported number loses its fraction while hp does not: 12.7 is shown as 12.
    DamageCall(data::Truncate(hit), *defender, skillEffectType);
}

}  // namespace battle
