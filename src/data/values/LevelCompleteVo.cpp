/*
 * Checks that the level table has a row for id.
 */
#include "data/values/LevelCompleteVo.h"

#include "data/Rows.h"

namespace data {

bool LevelCompleteVo::HasRow() const {
    return Tables().LevelDicTable().GetLevelDicVoById(id) != nullptr;
}

}  // namespace data
