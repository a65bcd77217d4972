#pragma once

#include <string>

#include "bake/sounds/Signal.h"

namespace bake::sounds {

/// A WAV file of 16-bit samples.
[[nodiscard]] std::string EncodeWav(const Stereo& sound);

/// An MP3 file whose first frame tells the decoder how much silence the encoder added at each end, so that it decodes
/// to exactly the samples given and a loop has no gap.
[[nodiscard]] std::string EncodeMp3(const Stereo& sound);

}  // namespace bake::sounds
