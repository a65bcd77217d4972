#pragma once

#include "engine/core/Math.h"
#include "tables/ids/SkillEffectType.h"

namespace tables {
struct TechnologyLevelDicVo;
}

namespace battle {

/// Something that strikes `effectNum` times, `gapTime` seconds apart.
struct TickingEffect {
    int key = 0;
    bool activate = false;  ///< Its start effect has run.
    float durTime = 0;      ///< Seconds since the last tick.
    float gapTime = 0;
    int effectNum = 0;  ///< Ticks left.

    /// Lets time pass. True when a tick is due, which is at most once a call.
    [[nodiscard]] bool Tick(float seconds) {
        durTime += seconds;
        if (durTime < gapTime) return false;
        durTime -= gapTime;
        --effectNum;
        return true;
    }
    [[nodiscard]] bool IsOver() const { return effectNum <= 0; }
};

/// A timed effect on one unit, which has at most one of each kind. Its key is also that of its particle.
struct EcsBufferVo : TickingEffect {
    float bufferValue = 0;  ///< Damage of a tick; for a heal, percent of the unit's full hit points.
    tables::SkillEffectType skillEffectType{};
};

/// A patch of ground that hurts the blue units on it.
struct EcsAreaHitVo : TickingEffect {
    float effectValue = 0;  ///< Damage of a tick to each unit.
    engine::Vector3 effectPosition{0};
    const tables::TechnologyLevelDicVo* technologyLevelDicVo = nullptr;  ///< Decides what the area does.
};

/// A timed buff of the whole red force, from a box or an operate skill.
struct DropBufferVo {
    float durTime = 0;  ///< Seconds left.
    tables::SkillEffectType skillEffectType{};
    float effectValue = 0;
};

}  // namespace battle
