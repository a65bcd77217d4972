#pragma once

#include "tables/Enum.h"

namespace tables {

/// The siege weapons: ballista and catapult.
TABLES_ENUM(BigWeaponId, None = 0, NuChe = 1, TouShiChe = 2);

}  // namespace tables
