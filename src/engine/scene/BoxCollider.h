#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// A box, in its object's own space, that rays can hit. What it stands for is told by the object's tag.
class BoxCollider : public Behaviour {
public:
    Vector3 center{0};
    Vector3 size{1};

    static void Describe(auto& field) {
        field("center", &BoxCollider::center);
        field("size", &BoxCollider::size);
    }

    /// How far along the ray it enters the box; nothing for a miss, or from inside.
    [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const;
};

struct RayHit {
    SceneObject* object = nullptr;
    Vector3 point{0};
    float distance = 0;
};

/// The nearest active collider that the ray meets.
[[nodiscard]] std::optional<RayHit> CastRay(const Ray& ray);

}  // namespace engine
