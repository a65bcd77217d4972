/*
 * Names an entity by an index and a generation. `Destroy` raises the generation of an index and
 * frees it. `Create` then hands the index out again, while `IsAlive` refuses handles with the old
 * generation.
 */
#include "engine/entities/World.h"

namespace engine {

Entity World::Create() {
    if (freeIndexes_.empty()) {
        generations_.push_back(1);
        return {static_cast<std::uint32_t>(generations_.size() - 1), 1};
    }
    const std::uint32_t index = freeIndexes_.back();
    freeIndexes_.pop_back();
    return {index, generations_[index]};
}

bool World::IsAlive(Entity entity) const {
    return entity.index < generations_.size() && generations_[entity.index] == entity.generation;
}

void World::Destroy(Entity entity) {
    if (!IsAlive(entity)) return;

    if (Children* children = Find<Children>(entity)) {
        // The list is emptied before the loop, because each child's `Destroy` erases that child
        // from its parent's list and would upset the iteration.
        for (const Entity child : std::exchange(children->entities, {})) Destroy(child);
    }
    if (const Parent* parent = Find<Parent>(entity)) std::erase(Find<Children>(parent->entity)->entities, entity);

    for (const PoolEntry& entry : pools_) entry.pool->Remove(entity);
    ++generations_[entity.index];
    freeIndexes_.push_back(entity.index);
}

void World::Attach(Entity child, Entity parent) {
    if (!IsAlive(child) || !IsAlive(parent)) return;
    Set(child, Parent{parent});
    if (Find<Children>(parent) == nullptr) Set(parent, Children{});
    Find<Children>(parent)->entities.push_back(child);
}

}  // namespace engine
