#pragma once

#include "engine/scene/SceneObject.h"

/// Destruction comes at the end of the frame. Null is ignored.
namespace frame::DestroyUtl {

inline void Destroy(engine::SceneObject* go) {
    if (go != nullptr) go->Destroy();
}

inline void Destroy(engine::SceneObject* go, float delay) {
    if (go != nullptr) go->Destroy(delay);
}

inline void ClearChildren(engine::SceneObject* container) {
    if (container == nullptr) return;
    for (engine::SceneObject* child : container->Children()) child->Destroy();
}

}  // namespace frame::DestroyUtl
