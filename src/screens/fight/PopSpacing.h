#pragma once

#include <deque>

#include "engine/core/Math.h"

namespace screens::fight {

/// Keeps one kind of floating text readable. A skirmish shows every one. A great battle reports thousands of hits a
/// second, which would bury the field, so there a text is left out when it would cover another or too many show.
class PopSpacing {
public:
    static constexpr double kLifetime = 0.8;  ///< Real seconds.

    /// `size` is the room that one text takes, and `most` how many may show at once.
    PopSpacing(engine::Vector2 size, int most) : size_(size), most_(most) {}

    /// Whether a text may appear at that place now. If so, it is counted.
    [[nodiscard]] bool Admit(engine::Vector2 place, double now);

private:
    struct Pop {
        engine::Vector2 place;
        double birth = 0;
    };

    [[nodiscard]] bool Covers(engine::Vector2 place) const;

    engine::Vector2 size_;
    int most_;
    std::deque<Pop> shown_;  ///< Oldest first.
};

}  // namespace screens::fight
