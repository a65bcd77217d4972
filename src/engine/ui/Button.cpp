/*
 * Keeps a button's pressed and selected states as controllers of two pages, so that its parts can
 * follow them from XML. A click goes through `SetSelected`, which either unselects the other radio
 * buttons or moves the linked controller. In the other direction, that controller drives the
 * selection whenever its page changes.
 */
#include "engine/ui/Button.h"

#include "engine/core/Instance.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

/// Of `pressed` and `selected`, for every button.
const PageNames& TwoStates() {
    // Page 0 is "false" and page 1 "true", which the numbers passed to `SetPage` below rely on.
    static const PageNames names =
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"false", "true"});
    return names;
}

}  // namespace

Button::Button()
    : pressed_(&AddController("pressed", TwoStates())), selected_(&AddController("selected", TwoStates())) {
    SetOpaque(true);
}

void Button::SetSelected(bool selected) {
    if (selected == IsSelected()) return;
    selected_->SetPage(selected ? 1 : 0);
    if (!linked_) {
        // Without a controller to keep a group to one choice, the radio buttons do it among
        // themselves.
        if (selected && mode_ == Mode::Radio) UnselectSiblings();
    } else if (selected) {
        linked_->SetPage(linkedPage_);
    } else if (mode_ == Mode::Toggle) {
        // A linked toggle switched off has to leave its page: from page 2 it goes to 0, and from 0
        // to 1.
        linked_->SetPage(linkedPage_ == 0 ? 1 : 0);
    }
}

void Button::UnselectSiblings() {
    if (Parent() == nullptr) return;
    // Walks a copy, since unselecting may change the parent's list.
    for (Object* sibling : std::vector(Parent()->Children())) {
        auto* button = sibling->As<Button>();
        if (button != nullptr && button != this && button->mode_ == Mode::Radio && !button->linked_)
            button->SetSelected(false);
    }
}

bool Button::SetAttribute(std::string_view name, const Value& value) {
    if (name == "mode")
        mode_ = value.OneOf<Mode>({"plain", "toggle", "radio"});
    else if (name == "selected")
        SetSelected(value.Bool());
    else if (name == "sound")
        sounds_ = value.Bool();
    else if (name == "press")
        shrinksWhenPressed_ = value.Bool();
    else
        return Label::SetAttribute(name, value);
    return true;
}

void Button::Draw(DrawList& list, const DrawState& state) const {
    // Only the picture shrinks, so a finger on the very edge still clicks.
    constexpr float kPressedScale = 0.95F;
    DrawState look = state;
    if (shrinksWhenPressed_ && pressed_->Page() == 1) {
        // Half of what is lost goes to each side: a width of 100 shrinks to 95 and moves by 2.5,
        // so the picture stays centred.
        look.transform = state.transform * Transform2D::Translation(Size() * (1 - kPressedScale) / 2.0F) *
                         Transform2D::Scaling(Vector2(kPressedScale));
    }
    Label::Draw(list, look);
}

void Button::OnClicked(EventContext& /*context*/) {
    if (sounds_) Instance<Theme>().PlayClick();
    if (mode_ == Mode::Plain) {
        if (linked_) linked_->SetPage(linkedPage_);
    } else if (mode_ == Mode::Toggle || !IsSelected()) {
        SetSelected(!IsSelected());
        Raise(onChanged, *this);
    }
}

void Button::LinkTo(Controller& controller, std::string_view page) {
    linked_ = &controller;
    linkedPage_ = controller.PageOf(page);
    // Sets the page directly and not through `SetSelected`, which would move the controller in
    // turn.
    controller.Drive(*this, [this](int current) { selected_->SetPage(current == linkedPage_ ? 1 : 0); });
}

}  // namespace engine::ui
