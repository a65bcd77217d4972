#pragma once

#include "bake/models/Figure.h"

namespace bake::models {

/// Gives the figure a level ground that shows the drawing, with the figure's shadow cast on it. The drawing's viewBox
/// is in world units, with y standing for -z; its width and height are those of the texture.
void LayGround(Figure& figure, const std::string& svg);

}  // namespace bake::models
