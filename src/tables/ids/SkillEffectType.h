#pragma once

#include "tables/Enum.h"

namespace tables {

/// A kind of property, effect or hit.
///
/// Equipment properties: 1 attack speed, 2 attack, 4 hit points, 5 critical rate, 6 critical damage, 7 miss rate,
/// 8 range, 9 attack count. Hits: 0 plain, 6 critical, 7 missed, 75 avoided. Timed effects: 55 bleed, 60 sleep,
/// 66 frozen. Buffs of the whole force: 101 move speed, 102 heal, 103 attack speed, 104 attack.
TABLES_ENUM(SkillEffectType, ID_0 = 0, ID_1 = 1, ID_2 = 2, ID_3 = 3, ID_4 = 4, ID_5 = 5, ID_6 = 6, ID_7 = 7, ID_8 = 8,
            ID_9 = 9, ID_51 = 51, ID_52 = 52, ID_53 = 53, ID_55 = 55, ID_56 = 56, ID_58 = 58, ID_59 = 59, ID_60 = 60,
            ID_61 = 61, ID_62 = 62, ID_63 = 63, ID_64 = 64, ID_65 = 65, ID_66 = 66, ID_67 = 67, ID_68 = 68, ID_69 = 69,
            ID_70 = 70, ID_71 = 71, ID_72 = 72, ID_73 = 73, ID_74 = 74, ID_75 = 75, ID_101 = 101, ID_102 = 102,
            ID_103 = 103, ID_104 = 104);

}  // namespace tables
