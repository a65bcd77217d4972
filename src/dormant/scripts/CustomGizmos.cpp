/*
 * Supplies a unit sphere at the object's position, and for a selected object also a line and a
 * cube.
 */
#include "dormant/scripts/CustomGizmos.h"

#include "engine/scene/SceneObject.h"
#include "frame/App.h"

namespace dormant {

std::vector<CustomGizmos::Mark> CustomGizmos::Marks(bool isSelected) const {
    constexpr engine::Vector3 kOne{1, 1, 1};
    constexpr engine::Color kRed{1, 0, 0, 1};
    if (!frame::App::Inst().isEditor) return {};
    const Sphere sphere{Object().Position(), 1};
    if (!isSelected) return {sphere};
    // The red line ends at (1, 1, 1), which is also the cube's centre.
    return {sphere, Line{sphere.center, kOne, kRed}, Cube{kOne, kOne}};
}

}  // namespace dormant
