#pragma once

#include "engine/core/Callback.h"
#include "frame/MonoSingleton.h"

namespace dormant {

/// The pointer's button and the wheel as three lists of callbacks. Registering a callback again moves it to the end.
class InputManager : public frame::MonoSingleton<InputManager> {
public:
    void RegistMouseDown(const engine::Callback<>& call) { onMouseButtonDown.Add(call); }
    void UnRegistMouseDown(const engine::Callback<>& call) { onMouseButtonDown.Remove(call); }
    /// Not called for a release in the frame of its press.
    void RegistMouseUp(const engine::Callback<>& call) { onMouseButtonUp.Add(call); }
    void UnRegistMouseUp(const engine::Callback<>& call) { onMouseButtonUp.Remove(call); }
    /// Gets the notches turned in the frame, positive away from the player.
    void RegistMouseScrollWheel(const engine::Callback<float>& call) { onMouseScrollWheel.Add(call); }
    void UnRegistMouseScrollWheel(const engine::Callback<float>& call) { onMouseScrollWheel.Remove(call); }

protected:
    void OnUpdate() override;

private:
    engine::Event<> onMouseButtonDown;
    engine::Event<> onMouseButtonUp;
    engine::Event<float> onMouseScrollWheel;
};

}  // namespace dormant
