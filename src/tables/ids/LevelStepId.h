#pragma once

#include "tables/Enum.h"

namespace tables {

/// The first waves of a level, by name.
TABLES_ENUM(LevelStepId, ID_1 = 1, ID_2 = 2, ID_3 = 3, ID_4 = 4, ID_5 = 5, ID_6 = 6, ID_7 = 7);

}  // namespace tables
