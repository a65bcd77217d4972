#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/JsonFields.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// The behaviours that scene files may name. Reached as `Instance<BehaviourRegistry>()`; it knows the cameras and
/// colliders of this layer, and each later layer has a function that adds its own.
class BehaviourRegistry {
public:
    BehaviourRegistry();

    /// Registers the classes under their own names. One with a static `Describe` gets its fields from the file; one
    /// with `void Configure(JsonNode)` reads them itself.
    template <std::derived_from<Behaviour>... T>
    void Add() {
        ((factories_[ShortTypeName(typeid(T))] = &Build<T>), ...);
    }

    /// A behaviour from `{"type": name, ...fields}`. Throws `Error` for an unknown type or a bad field.
    [[nodiscard]] std::unique_ptr<Behaviour> Make(JsonNode description) const;

private:
    template <class T>
    static std::unique_ptr<Behaviour> Build([[maybe_unused]] JsonNode description) {
        auto behaviour = std::make_unique<T>();
        if constexpr (Described<T>) ReadJson(description, *behaviour);
        if constexpr (requires { behaviour->Configure(description); }) behaviour->Configure(description);
        return behaviour;
    }

    std::map<std::string, std::unique_ptr<Behaviour> (*)(JsonNode)> factories_;
};

}  // namespace engine
