/*
 * Implements rectangle overlap, conversions between directions, angles and quaternions, and the
 * building of object matrices. The rotation functions share one convention: the columns of a
 * rotation matrix are the turned x, y and z axes, and z is forward.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Rectangles that do not meet would give a negative size: spans 0 to 10 and 20 to 30 give 10 -
    // 20 = -10, which becomes 0.
    return {left, top, std::max(0.0F, std::min(Right(), other.Right()) - left),
            std::max(0.0F, std::min(Bottom(), other.Bottom()) - top)};
}

Quaternion LookRotation(Vector3 direction, Quaternion fallback) {
    const Vector3 forward = NormalizeOrZero(direction);
    if (forward == Vector3(0)) return fallback;
    Vector3 right = NormalizeOrZero(glm::cross(kUp, forward));
    // The cross product with `kUp` vanishes here, so some sideways axis has to be chosen.
    if (right == Vector3(0)) right = kRight;  // Looking straight up or down.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the value just past 1, where `asin` would give NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0F, 1.0F));
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn and roll is 0.
    if (std::abs(axes[2].y) > 0.99999F) return glm::degrees(Vector3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vector3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns, not the rows, applies the scale along the object's own axes, before the
    // rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

}  // namespace engine
