#pragma once

#include <vector>

#include "battle/records/EcsUnitVo.h"
#include "tables/TechnologyLevelDicTable.h"

namespace battle {

/// An attack in its wind-up.
struct HitActiveVo {
    UnitPtr attacker;
    UnitPtr defender;        ///< The attacker's target when the attack began.
    float hitDelayTime = 0;  ///< Seconds until it is released.
};

/// An attack or a skill on its way. The records are pooled.
struct EffectVo {
    UnitPtr attacker;  ///< Null, as is the target, for a skill cast at the ground.
    UnitPtr target;
    tables::AttackId attackId = attack_kind::kMelee;
    const tables::TechnologyLevelDicVo* technologyLevelDicVo = nullptr;  ///< Null for a normal attack.
    engine::Vector3 startPos{0};
    engine::Vector3 endPos{0};
    std::vector<UnitPtr> hitUnits;  ///< Chosen when it is shown.
    float hitDelayTime = 0;         ///< Seconds until it lands.

    [[nodiscard]] tables::TechnologyId SkillId() const {
        return technologyLevelDicVo != nullptr ? technologyLevelDicVo->TechnologyId : tables::TechnologyId::ID_0;
    }

    /// As new, but for the storage of `hitUnits`.
    void Reset() {
        hitUnits.clear();
        *this = {.hitUnits = std::move(hitUnits)};
    }
};

/// A hit in flight that names its units by key. The driver uses `EffectVo` instead.
struct EffectHitVo {
    int attKey = 0;
    int targetKey = 0;
    engine::Vector3 hidePos{0};
    tables::AttackId attackId{};
    tables::TechnologyId skillId{};
    float durTime = 0;
};

/// The channels through which the battle's sounds are throttled. `Attack` never plays.
enum class EffectType { Attack, Hit, Arrow };

}  // namespace battle
