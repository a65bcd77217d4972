/*
 * Turns a JSON description into a behaviour by looking up its type name in a table of factories.
 */
#include "engine/scene/BehaviourRegistry.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/VirtualCamera.h"

namespace engine {

// The class names double as keys in scene files, so renaming a class breaks files that use it.
BehaviourRegistry::BehaviourRegistry() {
    Add<BoxCollider, Camera, VirtualCamera>();
}

std::unique_ptr<Behaviour> BehaviourRegistry::Make(JsonNode description) const {
    const std::string& type = description["type"].AsString();
    const auto factory = factories_.find(type);
    if (factory == factories_.end()) throw Error("there is no behaviour \"{}\"", type);

    std::unique_ptr<Behaviour> behaviour;
    AtPlace(type, [&] { behaviour = factory->second(description); });
    return behaviour;
}

}  // namespace engine
