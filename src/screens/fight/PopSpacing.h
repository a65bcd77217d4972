#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/core/Math.h"

namespace screens::fight {

/// Keeps floating texts readable. One that would cover another steps aside. A great battle reports thousands of hits a
/// second, which would bury the field, so a text is left out when it finds no room or too many show.
class PopSpacing {
public:
    static constexpr double kLifetime = 0.8;  ///< Real seconds.

    /// Each has an allowance of its own, so that the many cannot crowd out the few.
    enum class Rank { Plain, Special };

    /// `size` is the room that one text takes, and `most` how many of each rank may show at once.
    PopSpacing(engine::Vector2 size, int most) : size_(size), most_(most) {}

    /// Reserves that place, or one beside it, for a text that appears now.
    [[nodiscard]] std::optional<engine::Vector2> Admit(engine::Vector2 place, double now, Rank rank = Rank::Plain);

private:
    struct Pop {
        engine::Vector2 place;
        double birth = 0;
    };

    [[nodiscard]] bool IsTaken(engine::Vector2 place, double now) const;

    engine::Vector2 size_;
    int most_;
    std::array<std::deque<Pop>, 2> shown_;  ///< By rank, oldest first.
};

}  // namespace screens::fight
