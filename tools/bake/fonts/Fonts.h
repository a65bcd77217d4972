#pragma once

#include "bake/Plan.h"

namespace bake {

/// Copies the game's typeface, with its licence, from Debian's package fonts-lxgw-wenkai.
void PlanFonts(Plan& plan);

}  // namespace bake
