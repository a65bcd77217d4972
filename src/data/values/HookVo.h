#pragma once

#include <vector>

#include "data/values/Fwd.h"
#include "data/values/Slots.h"

namespace data {

/// A team away on the idle battle of a chapter.
struct HookVo {
    int chapterId = 0;
    int totalTime = 0;            ///< The chosen duration, in seconds.
    float durTime = 0;            ///< Seconds run so far.
    std::vector<int> generalIds;  ///< `kHookSlots` places.

    [[nodiscard]] bool HasRow() const;
    [[nodiscard]] bool IsComplete() const { return durTime >= static_cast<float>(totalTime); }

    static void Describe(auto& field) {
        field("chapterId", &HookVo::chapterId);
        field("totalTime", &HookVo::totalTime);
        field("durTime", &HookVo::durTime);
        field("generalIds", &HookVo::generalIds);
        field("IsComplete", &HookVo::IsComplete);
    }
};

}  // namespace data
