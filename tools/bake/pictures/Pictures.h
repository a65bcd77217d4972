#pragma once

#include "bake/Plan.h"

namespace bake {

/// Bakes assets/art/<Package> into UIExport/<Package>/: a PNG for each picture, and an index of their design sizes.
void PlanPictures(Plan& plan);

}  // namespace bake
