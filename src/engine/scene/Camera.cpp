/*
 * Keeps a list of cameras and converts between world, screen and clip space. The projections and
 * conversions share `HalfExtent`, so that picking matches the picture. Cameras add themselves on
 * creation; the handles in the list do not own them.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Instance.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {
struct AllCameras : std::vector<Handle<Camera>> {};

constexpr char kStageCameraName[] = "Stage Camera";
constexpr Vector2 kFlipY{1, -1};
}  // namespace

Camera* Camera::Main() {
    // The first match in order of creation wins.
    for (const Handle<Camera>& camera : Instance<AllCameras>()) {
        if (camera && camera->IsActive() && camera->type == Type::Game && camera->Object().tag == "MainCamera") {
            return camera.Get();
        }
    }
    return nullptr;
}

Camera& Camera::OfStage() {
    SceneObject* object = Instance<Scenes>().Find(kStageCameraName);
    if (object == nullptr) object = &Instance<Scenes>().Create(kStageCameraName);
    object->KeepAcrossScenes();
    return object->GetOrAdd<Camera>();
}

bool Camera::ShowsStage() {
    const auto isStage = [](const Handle<Camera>& camera) {
        return camera && camera->Object().name == kStageCameraName;
    };
    return Main() == nullptr || std::ranges::any_of(Main()->stack, isStage);
}

void Camera::OnCreate() {
    auto& cameras = Instance<AllCameras>();
    // Drops the handles of dead cameras, so that the list does not grow with each scene.
    std::erase(cameras, nullptr);
    cameras.emplace_back(this);
}

Matrix4 Camera::View() const {
    // A camera here looks along +z but GL looks along -z, hence the mirrored axis.
    return glm::inverse(ComposeMatrix(Object().Position(), Object().Rotation(), {1, 1, -1}));
}

Matrix4 Camera::Projection(float aspect) const {
    const Vector2 half = HalfExtent(aspect, nearPlane);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Screen& screen = Instance<Screen>();
    const Vector3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // The substitute for zero avoids a division by zero for points in the camera's own plane.
    const Vector2 fromCenter = Vector2(local) / HalfExtent(screen.Aspect(), local.z != 0 ? local.z : 1e-6F);
    // Screen y runs downwards: (1, 1) from the centre becomes (2, 0) * size / 2, the top right
    // corner.
    return {(fromCenter * kFlipY + 1.0F) * screen.Size() / 2.0F, local.z};
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    const Screen& screen = Instance<Screen>();
    const Vector2 fromCenter = (Vector2(point) / screen.Size() * 2.0F - 1.0F) * kFlipY;
    const Vector3 local(fromCenter * HalfExtent(screen.Aspect(), point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Ray Camera::ScreenToRay(Vector2 point) const {
    // The ray starts on the near plane, so hit distances count from there and not from the camera.
    const Vector3 origin = ScreenToWorld({point, nearPlane});
    return {origin, glm::normalize(ScreenToWorld({point, farPlane}) - origin)};
}

Vector2 Camera::HalfExtent(float aspect, float distance) const {
    float height = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
    // On a narrow screen the view grows taller to keep its width. With a design aspect of 1.6 and
    // a screen of 0.8, the height doubles and the width stays 1.6 times the original height.
    if (aspect < designAspect) height *= designAspect / aspect;
    return {height * aspect, height};
}

}  // namespace engine
