#pragma once

#include "bake/Plan.h"

namespace bake {

/// Turns assets/tables into the thirty files of Dictionary/. docs/content.md describes the sources.
void PlanTables(Plan& plan);

}  // namespace bake
