#pragma once

#include "engine/ui/Label.h"

namespace engine::ui {

/// A label that takes taps in its whole box. Its children may follow its controllers "pressed" and "selected".
class Button : public Label {
public:
    /// A click flips a toggle and selects a radio button.
    enum class Mode : std::uint8_t { Plain, Toggle, Radio };

    /// When a click has changed whether it is selected; before `onClick`.
    Listener onChanged;

    Button();

    [[nodiscard]] Mode GetMode() const { return mode_; }
    [[nodiscard]] bool IsSelected() const { return selected_->Page() == 1; }
    /// A linked controller follows. Selecting a radio button without one unselects its radio siblings.
    void SetSelected(bool selected);

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void Draw(DrawList& list, const DrawState& state) const override;
    void OnPressed(Vector2 /*point*/) override { pressed_->SetPage(1); }
    void OnReleased() override { pressed_->SetPage(0); }
    void OnClicked(EventContext& context) override;
    void LinkTo(Controller& controller, std::string_view page) override;

private:
    void UnselectSiblings();

    Controller* pressed_;
    Controller* selected_;
    Handle<Controller> linked_;
    int linkedPage_ = 0;
    Mode mode_ = Mode::Plain;
    bool sounds_ = true;
    bool shrinksWhenPressed_ = true;
};

}  // namespace engine::ui
