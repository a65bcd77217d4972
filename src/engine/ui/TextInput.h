#pragma once

#include "engine/ui/TextField.h"

namespace engine {
struct InputEvent;
enum class Key : std::uint8_t;
}  // namespace engine

namespace engine::ui {

/// One line of text that the player edits. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class TextInput : public TextField {
public:
    /// After each edit by the player.
    Listener onChanged;

    TextInput();

    /// Puts the caret at the end. The length limit holds for typing only.
    void SetText(std::string_view text) override;
    /// In characters; 0 for no limit.
    void SetMaxLength(int length) { maxLength_ = static_cast<std::size_t>(length); }

    [[nodiscard]] bool HasFocus() const;
    /// In characters from the start.
    [[nodiscard]] int Caret() const { return static_cast<int>(caret_); }
    /// The input method's unfinished text, shown at the caret and not yet part of the text.
    [[nodiscard]] const std::string& Composition() const { return composition_; }

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void Draw(DrawList& list, const DrawState& state) const override;
    void Animate(float seconds) override { blink_ += seconds; }
    [[nodiscard]] Object* HitTest(Vector2 point) override { return Contains(point) ? this : nullptr; }
    void OnPressed(Vector2 point) override;

private:
    friend class Stage;

    void Receive(const InputEvent& event);
    void HandleKey(Key key);
    /// Puts `typed` in the place of `count` characters from `at`.
    void Edit(std::size_t at, std::size_t count, std::u32string typed);

    std::string prompt_;
    std::string composition_;
    std::size_t maxLength_ = 0;
    std::size_t caret_ = 0;
    float blink_ = 0;
};

}  // namespace engine::ui
