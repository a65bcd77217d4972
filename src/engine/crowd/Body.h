#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::avoidance {

/// The solver's own copy of an agent, in the plane: x is the world's x, y the world's z.
struct Body {
    Vector2 position;
    Vector2 velocity;
    Vector2 preferredVelocity;
    float radius;
    float obstacleRadius;
    float maxSpeed;
    float timeHorizon;
    float obstacleTimeHorizon;
    float neighbourDistance;
    std::uint32_t index;  ///< The agent's place in its crowd.
};

[[nodiscard]] inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points to the left of `a`.
[[nodiscard]] inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A quarter turn counter-clockwise.
[[nodiscard]] inline Vector2 LeftOf(Vector2 v) {
    return {-v.y, v.x};
}

}  // namespace engine::avoidance
