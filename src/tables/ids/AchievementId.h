#pragma once

#include "tables/Enum.h"

namespace tables {

/// A row of the achievement table.
TABLES_ENUM(AchievementId, ID_10001 = 10001, ID_10002 = 10002, ID_10003 = 10003, ID_10004 = 10004, ID_10005 = 10005,
            ID_10006 = 10006, ID_10007 = 10007, ID_10008 = 10008, ID_11001 = 11001, ID_11002 = 11002, ID_11003 = 11003,
            ID_12001 = 12001, ID_12002 = 12002, ID_12003 = 12003, ID_12004 = 12004, ID_12005 = 12005, ID_12006 = 12006,
            ID_12007 = 12007, ID_12008 = 12008, ID_12009 = 12009, ID_12010 = 12010, ID_12011 = 12011, ID_12012 = 12012);

}  // namespace tables
