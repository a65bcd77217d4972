#pragma once

#include "tables/Enum.h"

namespace tables {

/// A group of city garrisons.
TABLES_ENUM(ArmyConfigGroupId, ID_11 = 11, ID_12 = 12, ID_13 = 13, ID_14 = 14, ID_15 = 15, ID_16 = 16, ID_21 = 21,
            ID_22 = 22, ID_23 = 23, ID_24 = 24, ID_25 = 25, ID_26 = 26, ID_31 = 31, ID_32 = 32, ID_33 = 33, ID_34 = 34,
            ID_35 = 35);

}  // namespace tables
