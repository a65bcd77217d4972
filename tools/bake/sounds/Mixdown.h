#pragma once

#include "bake/sounds/Score.h"
#include "bake/sounds/Signal.h"

namespace bake::sounds {

/// No sample of a finished sound is larger. It leaves room for the overshoot of MP3, and for sounds to add up.
inline constexpr float kCeiling = 0.7F;

/// The finished sound, at the score's level. A loop is exactly as long as the score says, and what rings past its end
/// is heard at its start. Throws an `Error` for a score that is silent.
[[nodiscard]] Stereo Mixdown(const Score& score);

/// Decibels below full scale of the loudest stretch of `window` samples, not counting the bass that a phone cannot
/// play.
[[nodiscard]] float Loudness(const Stereo& sound, std::size_t window);

}  // namespace bake::sounds
