/*
 * Creates entities at once but queues the other changes as closures, which Playback runs in
 * recording order.
 */
#include "engine/entities/CommandBuffer.h"

namespace engine {

Entity CommandBuffer::Instantiate(EntityTemplatePtr source) {
    const Entity entity = world_.Create();
    if (source) {
        // The closure shares ownership of the template, which keeps it alive until playback.
        commands_.emplace_back([entity, source = std::move(source)](World& world) { source->ApplyTo(world, entity); });
    }
    return entity;
}

void CommandBuffer::Destroy(Entity entity) {
    commands_.emplace_back([entity](World& world) { world.Destroy(entity); });
}

void CommandBuffer::Playback() {
    for (const auto& command : commands_) command(world_);
    commands_.clear();
}

}  // namespace engine
