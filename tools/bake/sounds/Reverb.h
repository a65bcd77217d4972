#pragma once

#include "bake/sounds/Signal.h"

namespace bake::sounds {

/// Adds a hall in which sound falls by 60 dB in `time` seconds; the sound grows by as much.
void AddReverb(Stereo& sound, float time, float mix);

}  // namespace bake::sounds
