/*
 * Adds a grip to the progress bar and turns a stage point into a value along the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine::ui {

const Object& Slider::Track() const {
    const Object* bar = FindChild("bar");
    return bar != nullptr ? *bar : *this;
}

void Slider::Refresh() {
    ProgressBar::Refresh();
    Object* grip = FindChild("grip");
    if (grip == nullptr) return;
    const Object& track = Track();
    // Centres the grip on the end of the filled part: track at 10, width 200, half full and grip
    // 20 wide give 100.
    grip->SetX((&track == this ? 0 : track.X()) + track.Width() * Fraction() - grip->Width() / 2);
}

void Slider::MoveTo(Vector2 point) {
    const Object& track = Track();
    // A width of at least 1 avoids dividing by zero.
    const double value = Max() * std::clamp(track.StageToLocal(point).x / std::max(track.Width(), 1.0F), 0.0F, 1.0F);
    if (value == GetValue()) return;
    SetValue(value);
    Raise(onChanged, *this);
}

}  // namespace engine::ui
