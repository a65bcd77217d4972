/*
 * Checks the id against the technology table; level plays no part.
 */
#include "data/values/UnlockTechnologyVo.h"

#include "data/Rows.h"

namespace data {

bool UnlockTechnologyVo::HasRow() const {
    return Tables().TechnologyDicTable().GetTechnologyDicVoById(technologyId) != nullptr;
}

}  // namespace data
