#pragma once

#include <array>

#include "data/values/Fwd.h"

namespace tables {
struct ChapterDicVo;
}

namespace screens::fight {

/// What a team earns in a chapter's idle battle: the chapter's rates for the duration, by the minute and the general.
struct HookYield {
    /// The durations on offer, in minutes.
    static constexpr std::array times{15, 60, 120, 240};

    data::ItemList items;  ///< In table order, with those that round down to nothing.
    int equipNum = 0;

    /// A saved duration that is not on offer has the rates of the next shorter one, or of the shortest.
    [[nodiscard]] static HookYield Of(const tables::ChapterDicVo& chapter, int minutes, int generalNum);
};

}  // namespace screens::fight
