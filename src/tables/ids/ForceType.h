#pragma once

#include "tables/Enum.h"

namespace tables {

/// Red is the player and guards the gate. BlueBoss marks a unit row as a boss; on the field it fights as Blue.
TABLES_ENUM(ForceType, Red = 1, Blue = 2, BlueBoss = 3);

}  // namespace tables
