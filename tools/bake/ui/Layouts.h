#pragma once

#include "bake/Plan.h"

namespace bake {

/// Joins the XML files of each folder of assets/ui into the layout file of its UI package.
void PlanLayouts(Plan& plan);

}  // namespace bake
