#pragma once

#include "data/values/Fwd.h"

namespace data {

/// The record of a level that was cleared.
struct LevelCompleteVo {
    int id = 0;
    int time = 0;  ///< The best time, in whole seconds.

    [[nodiscard]] bool HasRow() const;

    static void Describe(auto& field) {
        field("id", &LevelCompleteVo::id);
        field("time", &LevelCompleteVo::time);
    }
};

}  // namespace data
