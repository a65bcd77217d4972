#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/entities/World.h"

namespace engine {

/// Components and children, ready to be copied onto any number of entities.
class EntityTemplate {
public:
    template <class T>
    EntityTemplate& With(T component) {
        components_.emplace_back([component](World& world, Entity entity) { world.Set(entity, component); });
        return *this;
    }

    EntityTemplate& WithChild(EntityTemplate child);

    /// Gives the entity the components, and new children made from the child templates.
    void ApplyTo(World& world, Entity entity) const;

private:
    std::vector<std::function<void(World&, Entity)>> components_;
    std::vector<EntityTemplate> children_;
};

using EntityTemplatePtr = std::shared_ptr<const EntityTemplate>;

}  // namespace engine
