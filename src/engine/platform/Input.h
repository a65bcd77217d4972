#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// `Back` is a phone's back key: Escape on a desktop.
enum class Key : std::uint8_t { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, W, A, S, D };

/// One thing the player did. The window and the script driver speak to the game through these alone.
struct InputEvent {
    enum class Type : std::uint8_t { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

    Type type{};
    Vector2 position{};  ///< Pointer events: screen pixels from the top left.
    float wheel = 0;     ///< Notches, positive away from the player.
    Key key = Key::None;
    std::string text{};  ///< UTF-8: what was typed, or the input method's whole unfinished text.

    static InputEvent PointerDown(Vector2 at) { return {.type = Type::PointerDown, .position = at}; }
    static InputEvent PointerMove(Vector2 to) { return {.type = Type::PointerMove, .position = to}; }
    static InputEvent PointerUp(Vector2 at) { return {.type = Type::PointerUp, .position = at}; }
    static InputEvent Wheel(float notches) { return {.type = Type::Wheel, .wheel = notches}; }
    /// Sent again and again while the key is held.
    static InputEvent KeyDown(Key key) { return {.type = Type::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.type = Type::KeyUp, .key = key}; }
    static InputEvent Text(std::string typed) { return {.type = Type::Text, .text = std::move(typed)}; }
    static InputEvent Composition(std::string text) { return {.type = Type::Composition, .text = std::move(text)}; }
};

/// The input of the current frame, reached as `Instance<Input>()`. Positions are screen pixels from the top left.
class Input {
public:
    /// Queues an event for the next frame.
    void Push(InputEvent event) { queued_.push_back(std::move(event)); }
    /// Makes the queued events this frame's. The frame loop calls it first thing in a frame.
    void BeginFrame();
    /// This frame's events, in the order in which they happened.
    [[nodiscard]] const std::vector<InputEvent>& Events() const { return events_; }

    [[nodiscard]] Vector2 PointerPosition() const { return position_; }
    /// How far the pointer moved in this frame.
    [[nodiscard]] Vector2 PointerDelta() const { return delta_; }
    /// Went down in this frame. A quick tap is both pressed and released in one frame.
    [[nodiscard]] bool PointerPressed() const { return pressed_; }
    [[nodiscard]] bool PointerReleased() const { return released_; }
    [[nodiscard]] bool PointerHeld() const { return held_; }
    /// Notches turned in this frame, positive away from the player.
    [[nodiscard]] float Wheel() const { return wheel_; }

    /// Went down in this frame; repeats do not count.
    [[nodiscard]] bool KeyPressed(Key key) const { return (keysPressed_ & Bit(key)) != 0; }
    [[nodiscard]] bool KeyHeld(Key key) const { return (keysHeld_ & Bit(key)) != 0; }

    /// The UTF-8 text typed in this frame.
    [[nodiscard]] const std::string& Text() const { return text_; }
    /// The input method's unfinished text; it lasts until it is replaced or committed.
    [[nodiscard]] const std::string& Composition() const { return composition_; }

    /// Asks for the keyboard and the input method, whose candidates appear by `field` (screen pixels).
    void StartTextInput(Rect field = {});
    void StopTextInput();
    [[nodiscard]] bool WantsText() const { return wantsText_; }
    [[nodiscard]] Rect TextField() const { return textField_; }

    /// With multi-touch a second finger takes the pointer over from the first; without, it is ignored.
    void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
    [[nodiscard]] bool MultiTouch() const { return multiTouch_; }

private:
    static std::uint32_t Bit(Key key) { return 1U << static_cast<unsigned>(key); }
    void Apply(const InputEvent& event);

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    Vector2 position_{};
    Vector2 delta_{};
    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
    float wheel_ = 0;
    std::uint32_t keysPressed_ = 0;
    std::uint32_t keysHeld_ = 0;
    std::string text_;
    std::string composition_;
    bool wantsText_ = false;
    Rect textField_{};
    bool multiTouch_ = false;
};

}  // namespace engine
