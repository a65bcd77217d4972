#pragma once

#include "tables/Enum.h"

namespace tables {

/// A row of the skill table. The skills used in battle are technologies.
TABLES_ENUM(SkillId, ID_0 = 0, ID_10001 = 10001, ID_10002 = 10002, ID_10003 = 10003, ID_10004 = 10004, ID_10005 = 10005,
            ID_10006 = 10006, ID_200001 = 200001, ID_200002 = 200002, ID_200003 = 200003, ID_200004 = 200004,
            ID_501001 = 501001, ID_501002 = 501002, ID_502001 = 502001, ID_502002 = 502002, ID_503001 = 503001,
            ID_503002 = 503002, ID_504001 = 504001, ID_505001 = 505001, ID_505002 = 505002);

}  // namespace tables
