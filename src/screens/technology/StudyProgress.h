#pragma once

#include <optional>

#include "tables/TechnologyUnlockDicTable.h"

namespace screens::technology {

/// How far the player has studied one node of the tree. At least one of the two rows is set.
struct StudyProgress {
    const tables::TechnologyUnlockDicVo* studied = nullptr;  ///< The last level studied; null before the first.
    const tables::TechnologyUnlockDicVo* next = nullptr;     ///< Null when all are studied.

    /// Nothing, and a warning, for a technology that is not in the tree.
    [[nodiscard]] static std::optional<StudyProgress> Of(tables::TechnologyId technologyId);

    /// The two conditions of `next`, which must be set.
    [[nodiscard]] bool LacksTechnology() const;
    [[nodiscard]] bool LacksLevel() const;
};

}  // namespace screens::technology
