#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

/// What transitions move of an object, side by side.
struct Look {
    Vector2 scale{1, 1};
    Vector2 shift{0, 0};
    float rotation = 0;
    float alpha = 1;
};

/// A look that many objects show at once. The copies of a transition that play together move all their objects
/// through one of these, so that a frame writes it once instead of writing each object. An object reads from it only
/// the parts that have been moved, and goes back to a look of its own as soon as anything else sets one of them.
struct SharedLook {
    enum Part : std::uint8_t {
        kScaleX = 1 << 0,
        kScaleY = 1 << 1,
        kShiftX = 1 << 2,
        kShiftY = 1 << 3,
        kRotation = 1 << 4,
        kAlpha = 1 << 5,
    };

    Look look;
    std::uint8_t parts = 0;  ///< Those that `look` gives.
    /// The seats of the objects that have taken looks of their own since the cohort that holds this last looked.
    std::vector<std::uint32_t> departures;

    /// What an object whose own look is `own` shows.
    [[nodiscard]] Look Over(Look own) const {
        if ((parts & kScaleX) != 0) own.scale.x = look.scale.x;
        if ((parts & kScaleY) != 0) own.scale.y = look.scale.y;
        if ((parts & kShiftX) != 0) own.shift.x = look.shift.x;
        if ((parts & kShiftY) != 0) own.shift.y = look.shift.y;
        if ((parts & kRotation) != 0) own.rotation = look.rotation;
        if ((parts & kAlpha) != 0) own.alpha = look.alpha;
        return own;
    }
};

}  // namespace engine::ui
