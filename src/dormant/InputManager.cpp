/*
 * Polls the pointer and the wheel at each update and calls the registered callbacks, the button's
 * before the wheel's.
 */
#include "dormant/InputManager.h"

#include "engine/platform/Input.h"

namespace dormant {

void InputManager::OnUpdate() {
    const auto& input = engine::Instance<engine::Input>();
    if (input.PointerPressed()) {
        onMouseButtonDown();
    } else if (input.PointerReleased()) {
        onMouseButtonUp();
    }
    if (input.Wheel() != 0) onMouseScrollWheel(input.Wheel());
}

}  // namespace dormant
