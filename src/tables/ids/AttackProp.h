#pragma once

#include "tables/Enum.h"

namespace tables {

/// The element of an attack: physical, lightning, ice, poison, fire.
TABLES_ENUM(AttackProp, Wuli = 0, Dian = 1, Bing = 2, Du = 3, Huo = 4);

/// The same elements, on the side of the defender.
TABLES_ENUM(DefendProp, Wuli = 0, Dian = 1, Bing = 2, Du = 3, Huo = 4);

}  // namespace tables
