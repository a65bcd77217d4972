#pragma once

#include "tables/Enum.h"

namespace tables {

/// A building.
TABLES_ENUM(BuildId, BUILD_1 = 1, BUILD_2 = 2, BUILD_3 = 3, BUILD_4 = 4, BUILD_5 = 5, BUILD_6 = 6, BUILD_7 = 7,
            BUILD_8 = 8, BUILD_9 = 9, BUILD_10 = 10, BUILD_11 = 11, BUILD_12 = 12, BUILD_13 = 13, BUILD_14 = 14,
            BUILD_15 = 15, BUILD_16 = 16, BUILD_17 = 17, BUILD_18 = 18, BUILD_19 = 19, BUILD_20 = 20, BUILD_101 = 101,
            BUILD_102 = 102, BUILD_103 = 103, BUILD_104 = 104, BUILD_105 = 105, BUILD_106 = 106, BUILD_107 = 107,
            BUILD_108 = 108, BUILD_109 = 109, BUILD_110 = 110, BUILD_111 = 111, BUILD_112 = 112, BUILD_113 = 113,
            BUILD_114 = 114, BUILD_115 = 115, BUILD_116 = 116, BUILD_117 = 117, BUILD_118 = 118, BUILD_119 = 119,
            BUILD_120 = 120, BUILD_121 = 121, BUILD_122 = 122, BUILD_201 = 201, BUILD_202 = 202, BUILD_203 = 203,
            BUILD_204 = 204, BUILD_205 = 205, BUILD_206 = 206, BUILD_207 = 207, BUILD_208 = 208, BUILD_209 = 209,
            BUILD_210 = 210, BUILD_211 = 211, BUILD_212 = 212);

/// Civil, military or special.
TABLES_ENUM(BuildType, NEI_ZHENG = 1, JUN_SHI = 2, SPECIAL = 3);

/// The side of a building's plot, in cells.
TABLES_ENUM(BuildGridType, ONE = 1, TWO = 2, THREE = 3);

/// The property that counts for a general posted to a building.
TABLES_ENUM(GeneralType, COMMAND = 1, FORCE = 2, INTELLIGENCE = 3, ALL = 4);

/// What a posted general improves.
TABLES_ENUM(GeneralEffect, NONE = 0, PRODUCE = 1, TIME = 2, PROFIT = 3);

}  // namespace tables
