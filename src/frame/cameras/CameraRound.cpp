/*
 * Turns pointer, key and wheel input into camera movement. The update gathers a drag in degrees,
 * moves the parent by the keys and zooms at once; the late update then applies the drag as a
 * rotation. That rotation is computed from the angles stored at the press plus the whole drag, so
 * it is not summed up frame by frame.
 */
#include "frame/cameras/CameraRound.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Stage.h"

namespace frame {

using engine::Input;
using engine::Instance;
using engine::Key;
using engine::Vector3;

namespace {

constexpr float kDegreesPerPixel = 0.1F;
constexpr float kDragThreshold = 2;
// Negative, so a wheel value of 1 narrows the field of view by 10, which zooms in.
constexpr float kZoomPerNotch = -10;

/// 1 for the first key, else -1 for the second, else 0.
float Axis(Key positive, Key negative) {
    const auto& input = Instance<Input>();
    return input.KeyHeld(positive) ? 1 : input.KeyHeld(negative) ? -1 : 0;
}

}  // namespace

void CameraRound::OnCreate() {
    MonoSprite::OnCreate();
    const auto& scenes = Instance<engine::Scenes>();
    if (!targetName_.empty()) target = scenes.Find(targetName_);
    if (const auto* rig = scenes.Find(virtualCameraName_)) virtualCamera = rig->Get<engine::VirtualCamera>();
}

void CameraRound::OnUpdate() {
    FollowDrag();
    FollowKeys();
    if (virtualCamera) virtualCamera->fieldOfView += Instance<Input>().Wheel() * kZoomPerNotch;
}

void CameraRound::OnLateUpdate() {
    // Only the target's heading is kept; its other two angles are set to 0.
    if (isRotateX && target) target->SetRotation(engine::FromEuler({0, originalTargetRotation.y + moveDistanceX, 0}));
    // Dragging up lowers the angle: from 30 degrees, a drag of 5 gives 25.
    if (isRotateY) Object().SetRotation(engine::FromEuler(originalCameraRotation - Vector3(moveDistanceY, 0, 0)));
}

void CameraRound::FollowDrag() {
    const auto& input = Instance<Input>();
    // The input counts no jump to where a finger lands, so the movement of the press's frame is all drag. A tap that
    // is pressed and released within one frame drags for that frame, and ends with the next.
    if (input.PointerPressed() && !Instance<engine::ui::Stage>().IsPointerOverUi()) {
        isTouchDown = true;
        if (target) originalTargetRotation = engine::ToEuler(target->Rotation());
        originalCameraRotation = engine::ToEuler(Object().Rotation());
    } else if (input.PointerReleased() || (isTouchDown && !input.PointerHeld())) {
        // Clearing the flags stops the late update from writing, so the object keeps the rotation
        // of the last frame and the movement of the release frame is dropped.
        isTouchDown = isRotateX = isRotateY = false;
        moveDistanceX = moveDistanceY = 0;
    }
    if (!isTouchDown) return;

    moveDistanceX += input.PointerDelta().x * kDegreesPerPixel;
    moveDistanceY -= input.PointerDelta().y * kDegreesPerPixel;
    // Once an axis is chosen it holds until the drag ends.
    if (isRotateX || isRotateY) return;
    // A movement of 25 pixels makes 2.5 degrees and passes the threshold. Sideways wins when both
    // axes pass it in the same frame.
    isRotateX = std::abs(moveDistanceX) > kDragThreshold;
    isRotateY = !isRotateX && std::abs(moveDistanceY) > kDragThreshold;
}

void CameraRound::FollowKeys() {
    const engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject* parent = Object().Parent();
    if (camera == nullptr || parent == nullptr) return;

    // Flattened to the ground, so that a tilted camera neither climbs nor slows down. Looking
    // straight down leaves no direction, and the keys then move nothing.
    const Vector3 forward = engine::NormalizeOrZero(camera->Object().Forward() * Vector3(1, 0, 1));
    const Vector3 left = glm::cross(forward, engine::kUp);
    const Vector3 way = forward * Axis(Key::W, Key::S) + left * Axis(Key::A, Key::D);
    parent->SetPosition(parent->Position() + way * Instance<engine::Time>().Delta() * cameraMoveSpeed);
}

}  // namespace frame
