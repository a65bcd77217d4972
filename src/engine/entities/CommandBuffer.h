#pragma once

#include <functional>
#include <vector>

#include "engine/entities/EntityTemplate.h"
#include "engine/entities/World.h"

namespace engine {

/// Changes to a world, recorded now and made later in the same order. A command for an entity that is gone by then
/// does nothing. Main thread only.
class CommandBuffer {
public:
    explicit CommandBuffer(World& world) : world_(world) {}

    /// The new entity can be named in further commands at once, but has no components until playback.
    /// A null template gives an empty entity.
    [[nodiscard]] Entity Instantiate(EntityTemplatePtr source);

    void Destroy(Entity entity);

    template <class T>
    void Set(Entity entity, T component) {
        commands_.emplace_back([entity, component](World& world) { world.Set(entity, component); });
    }

    template <class T>
    void Remove(Entity entity) {
        commands_.emplace_back([entity](World& world) { world.Remove<T>(entity); });
    }

    /// Makes the changes and empties the buffer.
    void Playback();

private:
    World& world_;
    std::vector<std::function<void(World&)>> commands_;
};

}  // namespace engine
