#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The world: x to the right, y up, z away from the player's gate. An object looks along its own +z. That is a
// left-handed system; `Camera` takes care of it. The screen: pixels from the top left, y down.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;  ///< Red, green, blue and opacity; 1 is full.

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float Right() const { return x + width; }
    [[nodiscard]] float Bottom() const { return y + height; }
    [[nodiscard]] Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    /// What both cover; empty when they do not meet.
    [[nodiscard]] Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction = kForward;  ///< Of length 1.

    [[nodiscard]] Vector3 At(float distance) const { return origin + direction * distance; }
};

/// The vector scaled to length 1, or zero when it is 1e-5 long or less.
[[nodiscard]] inline Vector3 NormalizeOrZero(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector3(0);
}

/// The upright rotation that turns +z to `direction`; `fallback` for a direction of no length.
[[nodiscard]] Quaternion LookRotation(Vector3 direction, Quaternion fallback = kNoRotation);

/// Degrees about z, then x (positive looks down), then y (positive turns right).
[[nodiscard]] Quaternion FromEuler(Vector3 degrees);
[[nodiscard]] Vector3 ToEuler(Quaternion rotation);

/// Scales, then rotates, then moves.
[[nodiscard]] Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace engine
