#pragma once

#include "bake/models/Figure.h"

namespace bake::models {

/// Runs every `model` of a script. Its `part` and `set` lines, wherever they stand at the top level, serve them all.
/// Throws `Error`, naming the lines that lead to the fault.
[[nodiscard]] std::vector<Figure> Sculpt(const std::vector<Statement>& script);

}  // namespace bake::models
