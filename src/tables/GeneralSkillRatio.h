#pragma once

#include <string_view>

#include "tables/ids/TechnologyId.h"

namespace tables {

/// One skill of a general or of an enemy unit.
struct GeneralSkillRatio {
    int Ratio = 0;  ///< Percent chance per attack (cumulative in a unit's list); negative: released by hand.
    tables::TechnologyId TechnologyId{};
    int Level = 0;
    float Cd = 0;  ///< Seconds until a skill released by hand is ready again.

    static constexpr std::string_view kSchemaName = "skill.GeneralSkillRatio";
    static void Describe(auto& field) {
        field("ratio", &GeneralSkillRatio::Ratio);
        field("technologyId", &GeneralSkillRatio::TechnologyId);
        field("level", &GeneralSkillRatio::Level);
        field("cd", &GeneralSkillRatio::Cd);
    }
};

}  // namespace tables
