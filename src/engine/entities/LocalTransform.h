#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Component: where an entity is, relative to its parent if it has one. Without it an entity is where its parent is.
struct LocalTransform {
    Vector3 position{0.0F};
    Quaternion rotation{1.0F, 0.0F, 0.0F, 0.0F};
    float scale = 1.0F;

    /// The placement of a child, in the space that this transform is relative to.
    [[nodiscard]] LocalTransform operator*(const LocalTransform& child) const {
        return {position + rotation * (child.position * scale), rotation * child.rotation, scale * child.scale};
    }
};

}  // namespace engine
