#pragma once

#include "engine/crowd/Body.h"
#include "engine/crowd/VelocityProgram.h"

namespace engine::avoidance {

/// The velocities that keep `self` clear of `other` for its time horizon, provided that `other` does its half. Bodies
/// that overlap already are to be apart after this step.
[[nodiscard]] HalfPlane ReciprocalLimit(const Body& self, const Body& other, float deltaTime);

}  // namespace engine::avoidance
