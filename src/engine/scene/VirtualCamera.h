#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// A viewpoint of a camera rig: while it is active, the main camera takes its place and its lens.
class VirtualCamera : public Behaviour {
public:
    float fieldOfView = 40;  ///< Degrees; the camera gets it kept between 1 and 179.

    static void Describe(auto& field) { field("fieldOfView", &VirtualCamera::fieldOfView); }

protected:
    void OnLateUpdate() override;
};

}  // namespace engine
