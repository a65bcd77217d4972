#pragma once

#include "tables/Enum.h"

namespace tables {

/// One of a general's three properties.
TABLES_ENUM(GeneralPropType, COMMAND = 1, FORCE = 2, INTELLIGENCE = 3);

}  // namespace tables
