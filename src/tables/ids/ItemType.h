#pragma once

#include "tables/Enum.h"

namespace tables {

/// Resources, products, tokens, fragments, storable goods and army.
TABLES_ENUM(ItemType, ZIYUAN = 1, PRODUCT = 2, LINGPAI = 3, SUIPIAN = 4, STORAGE = 5, ARMY = 6);

}  // namespace tables
