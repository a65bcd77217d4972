#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace dormant {

/// Ties an obstacle to the scene object that shows it.
struct ObstacleAgent {
    std::vector<engine::Vector3> polygon;  ///< As `Crowd::AddObstacle` takes it.
    engine::Handle<engine::SceneObject> tf;
};

}  // namespace dormant
