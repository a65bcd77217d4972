/*
 * Takes a unit from a finished cooldown to a launched attack. CheckAttack runs the cooldowns and
 * queues wind-ups in hitActiveList; CountDownHitDelayTime counts them down and hands each finished
 * one to UnitTryAttack, which passes it to DoAttack if it still holds. DoAttack chooses between a
 * skill and a normal attack, and both end in AddEffectVo, so no damage is dealt here.
 */
#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "data/SoundUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "frame/Names.h"

namespace battle {
namespace {

constexpr float kLongestWindUp = 0.5F;
constexpr int kSoundsPerChannel = 5;

}  // namespace

void EcsFightManager::CheckAttack() {
    CheckAttack(blueUnitVos);
    CheckAttack(redUnitVos);
}

void EcsFightManager::CheckAttack(const std::vector<UnitPtr>& ecsUnitVos) {
    const float delta = engine::Instance<engine::Time>().Delta();
    for (const UnitPtr& unit : ecsUnitVos) {
        if (!unit->IsAlive()) continue;
        // A cooldown stops just below 0: waiting saves no attacks up.
        if (unit->attackCd >= 0) unit->attackCd -= delta;
        if (unit->IsReadyAttack() && unit->InAttackRange()) StartAttacks(unit);
    }
}

// Queues several attacks when the interval is shorter than the time that has passed. The loop ends
// only if a pass raises attackCd far enough, which is why a reset that does not raise it is
// handled below.
void EcsFightManager::StartAttacks(const UnitPtr& unit) {
    const auto speed = static_cast<float>(data::FightDataProxy::Inst().FightSpeed());
    while (unit->IsReadyAttack()) {
        // A higher fight speed shortens the wind-up, and 0.5 seconds is the most: 0.8 at speed 2
        // gives 0.4, while 1.2 gives 0.6 and is cut to 0.5.
        hitActiveList.push_back({unit, unit->targetUnitVo, std::min(unit->attackResetCd / speed, kLongestWindUp)});
        const float before = unit->attackCd;
        ResetAttackCd(*unit);
        if (unit->attackCd <= before) unit->attackCd = 0;  // No interval: ready again as soon as time has passed.
    }

    if (unit->IsArcher() || unit->IsMagician()) {
        PlayEffectSound(EffectType::Hit, frame::SoundName::Att_1);
    } else {
        PlayEffectSound(EffectType::Arrow, frame::SoundName::Att_2);
    }
    waitPlayAttackAniUnit.push_back(unit);
}

void EcsFightManager::ResetAttackCd(EcsUnitVo& ecsUnitVo) const {
    float interval = ecsUnitVo.ecsUnitDicVo->AttackCD;
    if (ecsUnitVo.IsRed()) {
        const float general = ecsUnitVo.IsGeneral() ? ecsUnitVo.generalVo->attSpeedAdd : 0;
        // The bonuses are percent on top of 100 and divide the interval: 50 in all turns 1.5
        // seconds into 1.
        interval /=
            (calculate.AttSpeedAdd(ecsUnitVo.Type()) + 100 + general + static_cast<float>(buffAttSpeedAdd)) * 0.01F;
    }
    // Bonuses that add up to less than -100 would make the interval negative; it counts as 0 then.
    ecsUnitVo.ResetAttackCd(std::max(0.0F, interval));
}

void EcsFightManager::CountDownHitDelayTime() {
    const float delta = engine::Instance<engine::Time>().Delta();
    tmpHitActiveList_.clear();
    // Swapped out first, so that wind-ups still running can go back into hitActiveList during the
    // loop.
    tmpHitActiveList_.swap(hitActiveList);
    for (HitActiveVo& windUp : tmpHitActiveList_) {
        windUp.hitDelayTime -= delta;
        if (windUp.hitDelayTime > 0) {
            hitActiveList.push_back(std::move(windUp));
        } else {
            UnitTryAttack(windUp.attacker, windUp.defender);
        }
    }
    tmpHitActiveList_.clear();
}

// The attack lapses if the attacker died, changed its target or lost it during the wind-up. The
// positions are read now, so the attack starts from where both stand at its end.
void EcsFightManager::UnitTryAttack(const UnitPtr& attacker, const UnitPtr& defender) {
    if (attacker->IsAlive() && attacker->targetUnitVo == defender && attacker->HasLivingTarget()) {
        DoAttack(attacker, defender, attacker->OrcaPosition(), attacker->TargetOrcaPosition());
    }
}

void EcsFightManager::DoAttack(const UnitPtr& attacker, const UnitPtr& defender, Vector3 startPos, Vector3 endPos) {
    // Against a building the skill is not even looked up; it gets a normal attack.
    if (const SkillRow* row = defender->IsBuild() ? nullptr : EcsFightCalculate::GetSkillInfo(*attacker)) {
        DoSkill(attacker, defender, startPos, endPos, *row);
    } else {
        AddEffectVo(attacker, defender, startPos, endPos, nullptr);
    }
}

void EcsFightManager::DoSkill(const UnitPtr& attacker, const UnitPtr& defender, Vector3 startPos, Vector3 endPos,
                              const SkillRow& technologyLevelDicVo) {
    if (technologyLevelDicVo.TechnologyId == skill::kVolley) {
        for (EcsUnitVo* enemy : EnemiesInReach(*attacker, technologyLevelDicVo.AddValue)) {
            AddEffectVo(attacker, enemy->shared_from_this(), startPos, enemy->OrcaPosition(), &technologyLevelDicVo);
        }
    } else {
        AddEffectVo(attacker, defender, startPos, endPos, &technologyLevelDicVo);
    }
    // Called once for the whole skill, even if the volley made several effects or found nobody.
    SkillCall(*attacker, technologyLevelDicVo.TechnologyId);
}

std::span<EcsUnitVo* const> EcsFightManager::EnemiesNear(const EcsUnitVo& unit, Vector3 centre, float range,
                                                         int limit) {
    return gridContainer.GetEnemysInRange(EnemyOf(unit.forceType), centre, range, limit);
}

std::span<EcsUnitVo* const> EcsFightManager::EnemiesInReach(const EcsUnitVo& unit, int limit) {
    return EnemiesNear(unit, unit.OrcaPosition(), unit.AttackRange(), limit);
}

void EcsFightManager::PlayEffectSound(EffectType effectType, std::string_view soundName) {
    if (effectType == EffectType::Attack) return;
    int& recent = effectType == EffectType::Hit ? attSoundNum_ : hitSoundNum_;
    // A sound over the limit is dropped, not put off.
    if (recent >= kSoundsPerChannel) return;
    ++recent;
    data::SoundUtl::Inst().PlayEffect(soundName);
}

// The value is stored in each unit, so this has to run again after the cards change it, or the
// units keep their old range.
void EcsFightManager::UpdateUnitAttackRange(tables::UnitType unitType) {
    const float value = calculate.AttRangeAdd(unitType);
    for (const UnitPtr& unit : redUnitVos) {
        if (unit->Type() == unitType) unit->attackRangeAdd = value;
    }
}

void EcsFightManager::UpdateUnitAttackNum(tables::UnitType unitType) {
    // Types other than the regular troops get 1 without asking the cards.
    const int value = troop::IsRegular(unitType) ? calculate.AttNumAdd(unitType) : 1;
    for (const UnitPtr& unit : redUnitVos) {
        if (unit->Type() == unitType) unit->attackNumAdd = value;
    }
}

}  // namespace battle
