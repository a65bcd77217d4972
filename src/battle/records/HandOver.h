#pragma once

#include "engine/core/Math.h"
#include "tables/ids/AttackId.h"
#include "tables/ids/ForceType.h"

/// What the driver queues for the entity systems.
namespace battle {

struct EcsBirthUnitVo {
    int key = 0;
    tables::ForceType forceType{};
    int modelIndex = 0;  ///< Into the unit models.
    engine::Vector3 birthPos{0};
    float scale = 1;
};

struct EcsBirthBoxVo {
    int key = 0;
    int modelIndex = 0;  ///< Into the other models.
    engine::Vector3 birthPos{0};
    engine::Color color{0};
};

/// A projectile. It is only a picture: the driver times the hit.
struct EcsFlyUnitVo {
    int modelIndex = 0;  ///< Into the other models.
    engine::Vector3 startPos{0};
    engine::Vector3 endPos{0};
    float durTime = 0;  ///< Seconds of flight.
    tables::AttackId attackId{};
};

/// A unit that was hit, or killed, in this frame.
struct EcsHitUnitVo {
    int key = 0;
};

}  // namespace battle
