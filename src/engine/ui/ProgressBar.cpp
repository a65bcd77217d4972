/*
 * Keeps a value and its maximum and shows them as a filled image and an optional text. Setters,
 * attributes, tween steps and resizes all end in Refresh(), which is virtual, so a derived class
 * can add parts that follow the value.
 */
#include "engine/ui/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Value.h"

namespace engine::ui {

void ProgressBar::SetValue(double value) {
    if (tween_) tween_->Kill();
    value_ = value;
    Refresh();
}

void ProgressBar::SetMax(double max) {
    max_ = max;
    Refresh();
}

float ProgressBar::Fraction() const {
    // A maximum of zero or less gives 0 instead of a division; 150 of 100 gives 1.
    return max_ > 0 && value_ > 0 ? static_cast<float>(std::min(value_ / max_, 1.0)) : 0;
}

Tween& ProgressBar::TweenValue(double value, float seconds) {
    if (tween_) tween_->Kill();
    const Vector2 to{value, 0};
    tween_ = &Tween::To(Vector2{value_, 0}, to, seconds, this, [this, to, value](Vector2 now) {
        value_ = now == to ? value : now.x;  // A large value ends exactly, though the tween is in floats.
        Refresh();
    });
    return tween_->SetEase(Ease::Linear);
}

bool ProgressBar::SetAttribute(std::string_view name, const Value& value) {
    if (name == "value")
        value_ = value.Float();
    else if (name == "max")
        max_ = value.Float();
    else if (name == "format")
        format_ = value.OneOf<Format>({"none", "percent", "ratio"});
    else
        return Label::SetAttribute(name, value);
    Refresh();
    return true;
}

void ProgressBar::OnResized() {
    Label::OnResized();
    // Parts placed by an override of Refresh() may depend on the new size.
    Refresh();
}

void ProgressBar::Refresh() {
    if (Object* child = FindChild("bar")) {
        auto& bar = child->Cast<Image>();
        if (bar.GetFill() == Image::Fill::None) bar.SetFill(Image::Fill::Width);
        bar.SetFillAmount(Fraction());
    }
    if (format_ == Format::Percent) SetText(fmt::format("{:.0f}%", Fraction() * 100));
    // The value is not clamped here: 150 of 100 reads "150/100" while the bar is merely full.
    if (format_ == Format::Ratio) SetText(fmt::format("{:.0f}/{:.0f}", value_, max_));
}

}  // namespace engine::ui
