#pragma once

#include "tables/Enum.h"

namespace tables {

/// DanJu are the battle cards. They and JuNei last for one level only; no other kind has rules of its own.
TABLES_ENUM(TechnologyType, NeiZheng = 1, MaoYi = 2, ZhanDou = 3, Common = 4, JuNei = 5, DanJu = 6, Buffer = 7,
            Other = 8);

}  // namespace tables
