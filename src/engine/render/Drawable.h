#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// A behaviour that shows something in 3D.
class Drawable : public Behaviour {
public:
    /// Called while the object is active, and only for frames that are drawn: it must not change the game.
    virtual void Submit(RenderQueue& queue) = 0;

    [[nodiscard]] bool IsHosted() const { return isHosted_; }

private:
    friend void SetHosted(SceneObject& object, bool isHosted);

    bool isHosted_ = false;
};

/// A hosted object, with all that is below it, leaves the camera's view and shows only through `DrawList::AddHosted`.
void SetHosted(SceneObject& object, bool isHosted);

}  // namespace engine
