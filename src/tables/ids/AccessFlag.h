#pragma once

#include "tables/Enum.h"

namespace tables {

/// The schema's sample flag set.
TABLES_ENUM(AccessFlag, WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = 3);

}  // namespace tables
