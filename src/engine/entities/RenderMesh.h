#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Model;
class RenderQueue;
class World;

/// Component: the entity is drawn as this model.
struct RenderMesh {
    std::shared_ptr<const Model> model;
};

/// Component: the tint of the entity's mesh, as `ModelInstance::Tint` describes it. White without one.
struct InstanceColor {
    Color Value{1.0F, 1.0F, 1.0F, 1.0F};
};

/// Queues every mesh of the world, placed by the transforms above it and posed by the nearest animation player.
void SubmitMeshes(World& world, RenderQueue& queue);

}  // namespace engine
