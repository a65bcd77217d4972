/*
 * Runs the creation and activation hooks; flags change before each guarded hook, so a nested call
 * with the same state returns at once.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Behaviour::Create() {
    if (isCreated_ || GetLifetime().IsOver()) return;
    isCreated_ = true;
    Guarded([this] { OnCreate(); });
    SetActive(object_->IsActive());
}

void Behaviour::SetActive(bool isActive) {
    if (!isCreated_ || isActive == isActive_) return;
    isActive_ = isActive;
    Guarded([&] { isActive ? OnEnable() : OnDisable(); });
}

}  // namespace engine
