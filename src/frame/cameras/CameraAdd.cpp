/*
 * On creation, stacks the UI stage's camera onto the camera of its own object, which must exist by
 * then, or creation throws.
 */
#include "frame/cameras/CameraAdd.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace frame {

void CameraAdd::OnCreate() {
    auto* camera = Object().Get<engine::Camera>();
    if (camera == nullptr) throw engine::Error("\"{}\" has no camera to lay the UI over.", Object().name);
    engine::Camera& stageCamera = engine::Camera::OfStage();
    stageCamera.type = engine::Camera::Type::SceneView;
    camera->stack.emplace_back(&stageCamera);
}

}  // namespace frame
