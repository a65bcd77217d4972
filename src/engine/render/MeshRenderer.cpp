/*
 * Queues the object's model as scenery, or as an instance whose clip time follows the clock.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshRenderer::Submit(RenderQueue& queue) {
    const Model* mesh = model.Get();
    if (!mesh) return;
    const Matrix4 world = Object().WorldMatrix();
    if (isScenery) {
        queue.AddScenery(*mesh, world);
        return;
    }
    // 31 frames have 30 steps between them. At least one step keeps fmod from dividing by zero.
    const int steps = mesh->Clips().empty() ? 1 : std::max(mesh->Clips().front().FrameCount - 1, 1);
    const double time = std::fmod(Instance<Time>().Now(), steps / double{Model::kFramesPerSecond});
    queue.Add(*mesh, {world[3], Object().Rotation(), glm::length(world[0]), 0, static_cast<float>(time), tint});
}

}  // namespace engine
