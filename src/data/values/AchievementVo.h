#pragma once

#include <optional>
#include <string>

#include "data/values/Fwd.h"
#include "data/values/IDataVo.h"
#include "tables/AchievementDicTable.h"

namespace data {

/// An achievement that was earned.
struct AchievementVo final : IDataVo {
    tables::AchievementId achievementId{};
    std::optional<std::string> args;  ///< Separated by commas; the first is the game day on which it was earned.
    bool isNew = false;               ///< Not yet seen.
    int time = 0;                     ///< That game day; 0 when `args` does not begin with a number.
    const tables::AchievementDicVo* dicVo = nullptr;

    void LoadInit() override;
    [[nodiscard]] bool HasRow() const;

    static void Describe(auto& field) {
        field("achievementId", &AchievementVo::achievementId);
        field("args", &AchievementVo::args);
        field("isNew", &AchievementVo::isNew);
    }
};

}  // namespace data
