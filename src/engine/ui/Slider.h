#pragma once

#include "engine/ui/ProgressBar.h"

namespace engine::ui {

/// A progress bar that the player sets by a tap or a drag. Its child "grip" rides on the end of the bar.
class Slider : public ProgressBar {
public:
    /// At each change by the player, also in the middle of a drag.
    Listener onChanged;

    Slider() { SetOpaque(true); }

protected:
    void Refresh() override;
    void OnPressed(Vector2 point) override { MoveTo(point); }
    bool BeginDrag(Vector2 /*from*/, Vector2 /*to*/) override { return true; }
    void Drag(Vector2 /*from*/, Vector2 to) override { MoveTo(to); }

private:
    void MoveTo(Vector2 point);
    /// What the grip runs along: the bar, or without one the slider itself.
    [[nodiscard]] const Object& Track() const;
};

}  // namespace engine::ui
