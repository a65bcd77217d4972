#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Looks along its object's +z. Screen positions are pixels from the top left of `Screen`.
class Camera : public Behaviour {
public:
    /// Only a `Game` camera can be the main one.
    enum class Type { Game = 1, SceneView = 2 };

    float fieldOfView = 60;  ///< Degrees from the bottom of the picture to its top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the picture, in world units.
    /// When above 0, the width over height that the two above are meant for: a narrower screen keeps that width of view
    /// and shows more above and below.
    float designAspect = 0;
    float nearPlane = 0.3F;
    float farPlane = 1000;
    Color background{0.12F, 0.10F, 0.09F, 1};
    Type type = Type::Game;
    /// The cameras whose pictures are laid over this one's.
    std::vector<Handle<Camera>> stack;

    static void Describe(auto& field) {
        field("fieldOfView", &Camera::fieldOfView);
        field("orthographic", &Camera::orthographic);
        field("orthographicSize", &Camera::orthographicSize);
        field("designAspect", &Camera::designAspect);
        field("nearPlane", &Camera::nearPlane);
        field("farPlane", &Camera::farPlane);
        field("background", &Camera::background);
    }

    /// The oldest active camera on an object tagged "MainCamera"; null when there is none. Cheap.
    [[nodiscard]] static Camera* Main();
    /// The camera that stands for the UI in a `stack`, on the object "Stage Camera"; made on first use.
    [[nodiscard]] static Camera& OfStage();
    /// The UI is drawn when there is no main camera, or that camera has it in its stack.
    [[nodiscard]] static bool ShowsStage();

    /// World to eye space as OpenGL has it (looking along -z). This is where left-handed turns right-handed, so
    /// triangles that face the camera wind as they would in a mirror.
    [[nodiscard]] Matrix4 View() const;
    /// For a picture of that width over height.
    [[nodiscard]] Matrix4 Projection(float aspect) const;

    /// x and y on the screen; z is the distance in front of the camera, negative behind it.
    [[nodiscard]] Vector3 WorldToScreen(Vector3 point) const;
    /// The inverse of `WorldToScreen`.
    [[nodiscard]] Vector3 ScreenToWorld(Vector3 point) const;
    [[nodiscard]] Ray ScreenToRay(Vector2 point) const;

protected:
    void OnCreate() override;

private:
    /// Half the picture's size in world units, at that distance in front of the camera.
    [[nodiscard]] Vector2 HalfExtent(float aspect, float distance) const;
};

}  // namespace engine
