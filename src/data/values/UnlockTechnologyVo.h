#pragma once

#include "data/values/Fwd.h"
#include "tables/ids/TechnologyId.h"

namespace data {

/// One level of a technology that was studied in the tree.
struct UnlockTechnologyVo {
    tables::TechnologyId technologyId{};
    int level = 0;

    [[nodiscard]] bool HasRow() const;

    static void Describe(auto& field) {
        field("technologyId", &UnlockTechnologyVo::technologyId);
        field("level", &UnlockTechnologyVo::level);
    }
};

}  // namespace data
