#pragma once

#include "tables/Enum.h"

namespace tables {

/// 1 melee; 2 and 4 a projectile at the nearest enemy, 3 at the farthest in range; 5 a skill.
TABLES_ENUM(AttackId, ID_1 = 1, ID_2 = 2, ID_3 = 3, ID_4 = 4, ID_5 = 5);

}  // namespace tables
