#pragma once

#include <span>
#include <vector>

#include "engine/crowd/Body.h"

namespace engine::avoidance {

/// The velocities v with `Dot(normal, v) >= offset`.
struct HalfPlane {
    Vector2 normal;  ///< Of length 1.
    float offset;

    /// How far outside a velocity lies; negative inside.
    [[nodiscard]] float Violation(Vector2 velocity) const { return offset - Dot(normal, velocity); }
};

/// The small linear program that picks one agent's velocity. One object serves agent after agent without allocating.
class VelocityProgram {
public:
    void Clear();

    /// A limit that is never given up. All of these come before the first `Prefer`.
    void Require(const HalfPlane& limit);

    /// A limit that gives way when no velocity meets them all.
    void Prefer(const HalfPlane& limit) { limits_.push_back(limit); }

    /// The permitted velocity nearest to `wish`. In a crush, where there is none, the velocity whose worst violation
    /// of a preferred limit is least.
    [[nodiscard]] Vector2 Solve(Vector2 wish, float maxSpeed);

private:
    [[nodiscard]] Vector2 LeastViolation(std::size_t firstFailed, Vector2 best, float maxSpeed);

    std::vector<HalfPlane> limits_;
    std::vector<HalfPlane> projected_;
    std::size_t requiredCount_ = 0;
};

}  // namespace engine::avoidance
