/*
 * Names the numeric table ids that the battle code tests for, grouped by what they number: troop
 * types, attacks, effects and skills. Everything here is a compile-time constant or a pure
 * function. The two range tests compare ids by order, so they hold only while the ids they span
 * stay consecutive.
 */
#pragma once

#include "tables/ids/AttackId.h"
#include "tables/ids/ForceType.h"
#include "tables/ids/SkillEffectType.h"
#include "tables/ids/TechnologyId.h"
#include "tables/ids/UnitType.h"

/// What the numbered ids of the tables mean in a battle.
namespace battle {

// Any value other than Red, even one that is neither force, gets Red as its enemy.
[[nodiscard]] constexpr tables::ForceType EnemyOf(tables::ForceType force) {
    return force == tables::ForceType::Red ? tables::ForceType::Blue : tables::ForceType::Red;
}

namespace troop {
inline constexpr auto kInfantry = tables::UnitType::TYPE_1;
inline constexpr auto kArcher = tables::UnitType::TYPE_2;
inline constexpr auto kCavalry = tables::UnitType::TYPE_3;
inline constexpr auto kMagician = tables::UnitType::TYPE_4;
// Lies outside the range that `IsRegular` accepts, so code that handles the regular types one by
// one must treat it separately.
inline constexpr auto kEvery = tables::UnitType::TYPE_11;

/// One of the four types that have technologies of their own.
[[nodiscard]] constexpr bool IsRegular(tables::UnitType type) {
    // Both ends count. The gate's value-initialised type has no name and is not regular.
    return type >= kInfantry && type <= kMagician;
}
}  // namespace troop

namespace attack_kind {
inline constexpr auto kMelee = tables::AttackId::ID_1;
inline constexpr auto kArrow = tables::AttackId::ID_2;
inline constexpr auto kShell = tables::AttackId::ID_3;  ///< Aimed at the farthest enemy; it explodes.
inline constexpr auto kMagic = tables::AttackId::ID_4;
inline constexpr auto kSkill = tables::AttackId::ID_5;
}  // namespace attack_kind

/// Kinds of damage report and of buff.
namespace effect_kind {
inline constexpr auto kPlain = tables::SkillEffectType::ID_0;
inline constexpr auto kCritical = tables::SkillEffectType::ID_6;
inline constexpr auto kMiss = tables::SkillEffectType::ID_7;
inline constexpr auto kBleed = tables::SkillEffectType::ID_55;
inline constexpr auto kSleep = tables::SkillEffectType::ID_60;
inline constexpr auto kFreeze = tables::SkillEffectType::ID_66;
inline constexpr auto kAvoided = tables::SkillEffectType::ID_75;
// The ids from here to `kAttackBuff` run from 101 to 104 without a gap. The box models follow the
// same order from `other_model::kFirstBuff`: 101 belongs to model 8, 104 to model 11.
inline constexpr auto kAvoidHitBuff = tables::SkillEffectType::ID_101;
inline constexpr auto kHeal = tables::SkillEffectType::ID_102;
inline constexpr auto kAttSpeedBuff = tables::SkillEffectType::ID_103;
inline constexpr auto kAttackBuff = tables::SkillEffectType::ID_104;

// Covers `kHeal` too, since 102 lies between the ends; `kAvoided`, at 75, stays out.
[[nodiscard]] constexpr bool IsFieldBuff(tables::SkillEffectType kind) {
    return kind >= kAvoidHitBuff && kind <= kAttackBuff;
}
}  // namespace effect_kind

namespace skill {
// `EffectVo::SkillId` yields `ID_0` for a normal attack, so such an attack matches none of these.
inline constexpr auto kGroundFire = tables::TechnologyId::ID_10004;
inline constexpr auto kHeavyBlow = tables::TechnologyId::ID_501001;
inline constexpr auto kSweep = tables::TechnologyId::ID_501002;
inline constexpr auto kVolley = tables::TechnologyId::ID_502001;
inline constexpr auto kTrample = tables::TechnologyId::ID_503002;
inline constexpr auto kBlast = tables::TechnologyId::ID_504001;
inline constexpr auto kThunderbolt = tables::TechnologyId::ID_505001;
inline constexpr auto kChainLightning = tables::TechnologyId::ID_505002;
inline constexpr auto kThunderField = tables::TechnologyId::ID_604028;  ///< The magicians' card, an area hit.
}  // namespace skill

}  // namespace battle
