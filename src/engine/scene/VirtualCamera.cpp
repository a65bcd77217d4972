/*
 * Copies its placement and clamped lens to the main camera in the late update, after the frame's
 * regular updates have moved things.
 */
#include "engine/scene/VirtualCamera.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void VirtualCamera::OnLateUpdate() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    camera->Object().SetPosition(Object().Position());
    camera->Object().SetRotation(Object().Rotation());
    camera->fieldOfView = std::clamp(fieldOfView, 1.0F, 179.0F);
}

}  // namespace engine
