#pragma once

#include "tables/Enum.h"

namespace tables {

/// Azure Dragon, White Tiger, Black Tortoise and Vermilion Bird.
TABLES_ENUM(SuitId, None = 0, QingLong = 1, BaiHu = 2, XuanWu = 3, ZhuQue = 4);

}  // namespace tables
