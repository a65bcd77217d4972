#pragma once

#include "data/values/Fwd.h"
#include "tables/TechnologyLevelDicTable.h"

namespace data {

/// A skill that a general has learned.
struct GeneralSkillVo {
    tables::TechnologyId skillId{};
    int level = 0;

    static void Describe(auto& field) {
        field("skillId", &GeneralSkillVo::skillId);
        field("level", &GeneralSkillVo::level);
    }
};

/// A skill that a general's level grants. Never stored.
struct GeneralSkillRatioVo {
    float ratio = 0;  ///< Percent chance per attack; negative for a skill released by hand.
    float cd = 0;     ///< Seconds until a skill released by hand is ready again.
    const tables::TechnologyLevelDicVo* technologyLevelDicVo = nullptr;  ///< Never null in a general's lists.
};

}  // namespace data
