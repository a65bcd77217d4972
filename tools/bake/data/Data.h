#pragma once

#include "bake/Plan.h"

namespace bake {

/// The sources that the game reads as they are: scenes, object templates and configuration assets.
void PlanData(Plan& plan);

}  // namespace bake
