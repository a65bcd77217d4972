#pragma once

#include <string>

#include "engine/scene/VirtualCamera.h"
#include "frame/MonoSprite.h"

namespace frame {

/// A free camera: a drag turns it, W, A, S and D move its parent along the ground, and the wheel zooms.
class CameraRound : public MonoSprite {
public:
    engine::Handle<engine::SceneObject> target;  ///< What a sideways drag turns.
    engine::Handle<engine::VirtualCamera> virtualCamera;
    float cameraMoveSpeed = 20;  ///< Units a second.

    /// A scene names the objects of `target` and `virtualCamera`.
    static void Describe(auto& field) {
        field("target", &CameraRound::targetName_);
        field("virtualCamera", &CameraRound::virtualCameraName_);
        field("cameraMoveSpeed", &CameraRound::cameraMoveSpeed);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void FollowDrag();
    void FollowKeys();

    bool isTouchDown = false;
    bool isRotateX = false;
    bool isRotateY = false;
    float moveDistanceX = 0;  ///< Of the drag so far, in degrees: right and up are positive.
    float moveDistanceY = 0;
    engine::Vector3 originalTargetRotation{0};
    engine::Vector3 originalCameraRotation{0};
    std::string targetName_;
    std::string virtualCameraName_;
};

}  // namespace frame
