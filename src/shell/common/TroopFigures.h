#pragma once

#include "data/values/Fwd.h"

namespace tables {
struct GeneralLevelDicVo;
}

namespace shell {

/// What the screens say of the soldiers that a general leads. A unit without a row counts as having no strength.
struct TroopFigures {
    int troops = 0;
    int hp = 0;
    int attack = 0;
    float attackSpeed = 100;  ///< Percent.

    /// At the general's own level, with what he wears.
    [[nodiscard]] static TroopFigures Equipped(const data::GeneralVo& general);
    /// At any of his levels, without equipment.
    [[nodiscard]] static TroopFigures Bare(const data::GeneralVo& general, const tables::GeneralLevelDicVo& level);
};

}  // namespace shell
