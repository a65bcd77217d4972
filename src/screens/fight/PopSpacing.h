#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace screens::fight {

/// Keeps the floating texts few and apart. A great battle reports thousands of hits a second, which would bury the
/// soldiers, so a text steps aside from the others, and is left out when it finds no room or too many of its kind show.
class PopSpacing {
public:
    static constexpr double kLifetime = 0.8;  ///< Real seconds; as long as the pops' transitions.
    static constexpr float kRise = 24;        ///< How far those lift a text, in design pixels, half of it from below.

    /// Each has an allowance of its own, so that the many cannot crowd out the few.
    enum class Kind { PlainHit, SpecialHit, Skill, Reward };

    struct Pop {
        Kind kind = Kind::PlainHit;
        engine::Vector2 place{0};  ///< Of its centre.
        engine::Vector2 size{0};
        std::string name;  ///< Unless empty, only one of this name shows at a time.
    };

    /// Cheap, so ask before making the text.
    [[nodiscard]] bool HasAllowance(Kind kind, double now) const;
    /// Reserves the pop's place, or the nearest free one, on a screen that wide.
    [[nodiscard]] std::optional<engine::Vector2> Admit(Pop pop, double now, float screenWidth);

private:
    struct Shown {
        Pop pop;
        double birth = 0;
    };

    [[nodiscard]] bool IsFree(const Pop& pop) const;

    std::deque<Shown> shown_;  ///< Oldest first.
};

}  // namespace screens::fight
