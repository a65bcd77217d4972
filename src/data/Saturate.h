#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace data {

/// The nearest 32-bit value. Counts and costs stop at the limits: wrapping would empty a stack or pay the buyer.
[[nodiscard]] constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

[[nodiscard]] constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

/// Puts counts that a damaged save left below 0, or not a number, at 0: play never takes them lower.
template <class... Counts>
constexpr void LiftToZero(Counts&... counts) {
    ((counts = counts >= 0 ? counts : Counts{}), ...);
}

/// `base` at level 1 and `step` more for each further level.
[[nodiscard]] constexpr int GrowByLevel(int base, int step, int level) {
    return Saturate(base + step * (std::int64_t{level} - 1));
}

/// Drops the fraction and stops at the 32-bit limits; 0 for NaN.
[[nodiscard]] inline int Truncate(float value) {
    constexpr float kBeyondInt = 4e9F;
    return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(std::clamp(value, -kBeyondInt, kBeyondInt)));
}

}  // namespace data
