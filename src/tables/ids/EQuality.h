#pragma once

#include "tables/Enum.h"

namespace tables {

/// Quality in the sample table; the game's own tables use plain grades.
TABLES_ENUM(EQuality, WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4);

}  // namespace tables
