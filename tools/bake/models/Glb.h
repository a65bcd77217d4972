#pragma once

#include "bake/models/Figure.h"

namespace bake::models {

/// The figure as a binary glTF 2.0 file: skinned when it has bones, with its clips as animations in their order.
[[nodiscard]] std::string WriteGlb(const Figure& figure);

}  // namespace bake::models
