#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

/// An affine map of the plane: p -> AxisX * p.x + AxisY * p.y + Origin. The y axis points down.
struct Transform2D {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin{0, 0};

    [[nodiscard]] static Transform2D Translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }
    [[nodiscard]] static Transform2D Scaling(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    /// Clockwise on the screen.
    [[nodiscard]] static Transform2D Rotation(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {{cos, sin}, {-sin, cos}, {0, 0}};
    }

    [[nodiscard]] Vector2 ApplyToVector(Vector2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
    [[nodiscard]] Vector2 Apply(Vector2 point) const { return ApplyToVector(point) + Origin; }
    [[nodiscard]] float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }

    /// The determinant must not be 0.
    [[nodiscard]] Transform2D Inverse() const {
        const float scale = 1 / Determinant();
        Transform2D inverse{Vector2{AxisY.y, -AxisX.y} * scale, Vector2{-AxisY.x, AxisX.x} * scale, {0, 0}};
        inverse.Origin = -inverse.ApplyToVector(Origin);
        return inverse;
    }

    /// `inner` first, then this.
    [[nodiscard]] Transform2D operator*(const Transform2D& inner) const {
        return {ApplyToVector(inner.AxisX), ApplyToVector(inner.AxisY), Apply(inner.Origin)};
    }
};

}  // namespace engine
