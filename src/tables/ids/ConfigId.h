#pragma once

#include "tables/Enum.h"

namespace tables {

/// A tuning constant, read by ConfigUtl::GetConfig.
TABLES_ENUM(ConfigId, ID_1 = 1, ID_2 = 2, ID_3 = 3, ID_4 = 4, ID_5 = 5, ID_6 = 6, ID_7 = 7, ID_8 = 8, ID_9 = 9,
            ID_10 = 10, ID_11 = 11, ID_12 = 12, ID_13 = 13, ID_14 = 14, ID_15 = 15, ID_16 = 16, ID_17 = 17, ID_18 = 18,
            ID_19 = 19, ID_20 = 20, ID_21 = 21, ID_22 = 22, ID_23 = 23, ID_24 = 24, ID_25 = 25, ID_26 = 26, ID_27 = 27,
            ID_28 = 28, ID_29 = 29, ID_30 = 30, ID_31 = 31, ID_32 = 32, ID_33 = 33, ID_34 = 34, ID_35 = 35, ID_36 = 36,
            ID_37 = 37, ID_38 = 38, ID_39 = 39, ID_40 = 40, ID_41 = 41, ID_42 = 42, ID_43 = 43, ID_44 = 44, ID_45 = 45);

}  // namespace tables
