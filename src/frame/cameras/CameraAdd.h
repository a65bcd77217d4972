#pragma once

#include "engine/scene/Behaviour.h"

namespace frame {

/// Lays the UI over the picture of its object's camera, which shows only the world without it.
class CameraAdd : public engine::Behaviour {
protected:
    /// Not at its start, which comes a frame later: the UI would blink when the scene loads.
    void OnCreate() override;
};

}  // namespace frame
