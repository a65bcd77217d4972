/*
 * Replays the events queued since the last frame, in order, into the state that the getters
 * report: per-frame values restart from zero, while position, held keys and unfinished text carry
 * over.
 */
#include "engine/platform/Input.h"

namespace engine {

void Input::BeginFrame() {
    events_.swap(queued_);
    // After the swap this holds the previous frame's events, which would otherwise be applied
    // again.
    queued_.clear();
    delta_ = {};
    pressed_ = false;
    released_ = false;
    wheel_ = 0;
    keysPressed_ = 0;
    text_.clear();
    for (const auto& event : events_) Apply(event);
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            // A finger lands anywhere: the jump is no movement.
            position_ = event.position;
            delta_ = {};
            pressed_ = true;
            held_ = true;
            break;
        case InputEvent::Type::PointerUp:
            // Read before `held_` is cleared: an up without a down is no release.
            released_ = released_ || held_;
            held_ = false;
            [[fallthrough]];
        case InputEvent::Type::PointerMove:
            delta_ += event.position - position_;
            position_ = event.position;
            break;
        case InputEvent::Type::Wheel: wheel_ += event.wheel; break;
        case InputEvent::Type::KeyDown:
            // Masked before `keysHeld_` gains the bit, so a repeat adds nothing, yet down, up,
            // down counts.
            keysPressed_ |= Bit(event.key) & ~keysHeld_;
            keysHeld_ |= Bit(event.key);
            break;
        case InputEvent::Type::KeyUp: keysHeld_ &= ~Bit(event.key); break;
        case InputEvent::Type::Text:
            text_ += event.text;
            composition_.clear();
            break;
        case InputEvent::Type::Composition: composition_ = event.text; break;
    }
}

void Input::StartTextInput(Rect field) {
    wantsText_ = true;
    textField_ = field;
}

void Input::StopTextInput() {
    wantsText_ = false;
    // `BeginFrame` leaves unfinished text alone, so it would outlast the field.
    composition_.clear();
}

}  // namespace engine
