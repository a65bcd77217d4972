/*
 * Copies a template onto an entity by running its stored setters, then creates, attaches and fills
 * each child, depth first.
 */
#include "engine/entities/EntityTemplate.h"

namespace engine {

EntityTemplate& EntityTemplate::WithChild(EntityTemplate child) {
    children_.push_back(std::move(child));
    return *this;
}

void EntityTemplate::ApplyTo(World& world, Entity entity) const {
    // Without this test a dead entity would still get new children.
    if (!world.IsAlive(entity)) return;
    for (const auto& give : components_) give(world, entity);
    for (const EntityTemplate& childTemplate : children_) {
        const Entity child = world.Create();
        world.Attach(child, entity);
        childTemplate.ApplyTo(world, child);
    }
}

}  // namespace engine
