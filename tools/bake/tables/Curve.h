#pragma once

#include <map>

#include "engine/core/Json.h"

namespace bake {

/// A number that depends on a level. Written as one number, or as its values at some levels: {"1": 10, "48": 500}.
/// Between two of those it grows by the same percentage at each step; outside them it stays level.
class Curve {
public:
    void Read(engine::JsonNode node);

    /// 0 for a curve that was left out.
    [[nodiscard]] double At(double level) const;
    [[nodiscard]] int Whole(int level) const;
    /// Rounded to two leading digits, as a price or a reward reads best.
    [[nodiscard]] int Tidy(int level) const;

private:
    std::map<double, double> points_;
};

/// Rounds to a few decimals, so that the table files stay readable.
[[nodiscard]] float Rounded(double value, int decimals = 2);
[[nodiscard]] int AtLeastOne(double value);

}  // namespace bake
