/*
 * Passes text and icon through to the children "title" and "icon", and keeps no copy of its own.
 * Without the child, reading gives an empty string and setting does nothing.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Value.h"

namespace engine::ui {

std::string Label::Text() const {
    const Object* title = FindChild("title");
    return title == nullptr ? "" : title->Text();
}

void Label::SetText(std::string_view text) {
    if (Object* title = FindChild("title")) title->SetText(text);
}

std::string Label::Icon() const {
    const Object* icon = FindChild("icon");
    return icon == nullptr ? "" : icon->Icon();
}

void Label::SetIcon(std::string_view url) {
    if (Object* icon = FindChild("icon")) icon->SetIcon(url);
}

bool Label::SetAttribute(std::string_view name, const Value& value) {
    // The attribute and the child share one name, so `name` also finds the child.
    if (name == "title")
        Child<Object>(name).SetText(value.Text());
    else if (name == "icon")
        Child<Object>(name).SetIcon(value.Raw());
    else
        return Component::SetAttribute(name, value);
    return true;
}

}  // namespace engine::ui
