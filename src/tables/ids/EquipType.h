#pragma once

#include "tables/Enum.h"

namespace tables {

/// A kind of equipment; its slot on a general is the value minus 1.
TABLES_ENUM(EquipType, WEAPON = 1, CLOTH = 2, HAT = 3, SHOE = 4);

}  // namespace tables
