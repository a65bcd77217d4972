#pragma once

#include "bake/sounds/Score.h"
#include "bake/sounds/Signal.h"
#include "engine/core/Random.h"

namespace bake::sounds {

/// One note on its instrument, from silence to silence, before its gain and pan.
[[nodiscard]] Samples Synthesise(const Note& note, engine::Random& random);

}  // namespace bake::sounds
