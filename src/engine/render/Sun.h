#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Towards the one light, which stands high behind the player's left shoulder; not of length 1. Shadows that are
/// baked into the ground fall the same way.
inline constexpr Vector3 kToSun{-0.55f, 1, -0.35f};

}  // namespace engine
