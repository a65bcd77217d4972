#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace frame::DistanceUtl {

[[nodiscard]] inline float DistanceV2(engine::Vector2 point1, engine::Vector2 point2) {
    return glm::distance(point1, point2);
}

/// Along the ground: height is ignored.
[[nodiscard]] inline float DistanceV2(engine::Vector3 point1, engine::Vector3 point2) {
    return DistanceV2(engine::Vector2(point1.x, point1.z), engine::Vector2(point2.x, point2.z));
}

}  // namespace frame::DistanceUtl

/// Lengths along the ground, summed in double precision.
namespace frame::Vector3Ext {

[[nodiscard]] inline float SqrMagnitudeXZ(engine::Vector3 vector) {
    const glm::dvec2 flat(vector.x, vector.z);
    return static_cast<float>(glm::dot(flat, flat));
}

[[nodiscard]] inline float MagnitudeXZ(engine::Vector3 vector) {
    return static_cast<float>(glm::length(glm::dvec2(vector.x, vector.z)));
}

}  // namespace frame::Vector3Ext
