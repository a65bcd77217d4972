/*
 * Turns each mesh entity into one model instance for the render queue, walking up its parent chain
 * once to gather placement and animation.
 */
#include "engine/entities/RenderMesh.h"

#include "engine/entities/AnimationPlayer.h"
#include "engine/entities/LocalTransform.h"
#include "engine/entities/World.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void SubmitMeshes(World& world, RenderQueue& queue) {
    auto& parents = world.Pool<Parent>();
    auto& transforms = world.Pool<LocalTransform>();
    auto& players = world.Pool<AnimationPlayer>();
    auto& colors = world.Pool<InstanceColor>();

    world.Each<RenderMesh>([&](Entity entity, const RenderMesh& mesh) {
        LocalTransform placement;
        const AnimationPlayer* player = nullptr;
        for (Entity node = entity; node != Entity{};) {
            // Ancestors multiply from the left: a child at x = 1 under an unrotated parent at x =
            // 5 with scale 2 lands at x = 5 + 1 * 2 = 7.
            if (const LocalTransform* transform = transforms.Find(node)) placement = *transform * placement;
            // The first player met wins, so one on the entity itself hides those above.
            if (player == nullptr) player = players.Find(node);
            const Parent* parent = parents.Find(node);
            node = parent != nullptr ? parent->entity : Entity{};
        }

        ModelInstance instance{
            .Position = placement.position, .Rotation = placement.rotation, .Scale = placement.scale};
        if (player != nullptr) {
            instance.Clip = player->ClipId();
            instance.ClipTime = player->ClipTime();
        }
        // Unlike the player, a tint is not inherited from parents.
        if (const InstanceColor* color = colors.Find(entity)) instance.Tint = color->Value;
        queue.Add(*mesh.model, instance);
    });
}

}  // namespace engine
