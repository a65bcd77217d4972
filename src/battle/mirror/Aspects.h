#pragma once

#include "battle/mirror/Components.h"
#include "engine/entities/LocalTransform.h"

namespace battle {

/// The components of a unit's root, together.
struct UnitInfoAspecct {
    engine::LocalTransform& transform;
    UnitData& unitData;
    UnitAniData& aniData;

    /// Only asks: `UnitAniSystem` starts the clip.
    void ChangeAni(AnimationIds changeAniId, float limitAniTime) const {
        aniData.changeAniId = changeAniId;
        aniData.limitAniTime = limitAniTime;
    }
};

/// The components of a projectile, together.
struct FlyUnitInfoAspecct {
    engine::LocalTransform& transform;
    FlyUnitData& flyData;

    /// Flies on for that many seconds, pointing along its path. The last step goes a little past the end.
    void Move(float durTime) const;
};

}  // namespace battle
