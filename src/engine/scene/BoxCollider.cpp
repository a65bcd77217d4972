/*
 * Finds the nearest box on a ray by testing the active colliders one by one, each in its object's
 * own space.
 */
#include "engine/scene/BoxCollider.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Scenes.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Matrix4 toLocal = glm::inverse(Object().WorldMatrix());
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - center;
    // The direction is not normalised again, so distances keep the measure of the world ray even
    // under a scaled object.
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A parallel ray would divide by zero; it can hit only if it already runs between the two
        // faces.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // For size 2, an origin of -5 and a direction of 1, the ray enters at 4 and leaves at 6.
        const float toLow = (-half - origin[axis]) / direction[axis];
        const float toHigh = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

std::optional<RayHit> CastRay(const Ray& ray) {
    std::optional<RayHit> nearest;
    Instance<Scenes>().ForEach<BoxCollider>([&](const BoxCollider& collider) {
        const std::optional<float> distance = collider.Intersect(ray);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{&collider.Object(), ray.At(*distance), *distance};
        }
    });
    return nearest;
}

}  // namespace engine
