#pragma once

#include <cstdint>

namespace engine::ui {

class Value;

/// How a motion speeds up and slows down. `Back` overshoots.
enum class Ease : std::uint8_t {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
};

/// Maps time to progress; both run from 0 to 1.
[[nodiscard]] float Eased(Ease ease, float time);

/// Reads "linear", "quadIn" and so on.
[[nodiscard]] Ease ParseEase(const Value& value);

}  // namespace engine::ui
