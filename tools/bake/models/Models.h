#pragma once

#include "bake/Plan.h"

namespace bake {

/// Each `model` of assets/models/*.model becomes Models/<name>.glb, and each assets/effects/sprites/<name>.svg becomes
/// Sprites/<name>.png.
void PlanModels(Plan& plan);

}  // namespace bake
