#pragma once

#include <span>

#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Adds a band through the points that faces the camera. The sprite's picture and keys run from the first point (the
/// picture's left) to the last.
void SubmitRibbon(RenderQueue& queue, const Sprite& sprite, std::span<const Vector3> points);

}  // namespace engine
