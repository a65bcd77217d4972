#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/AchievementId.h"

namespace tables {

/// Something the player can earn once.
struct AchievementDicVo {
    AchievementId Id{};
    std::string Name;
    bool IsRank = false;  ///< Announced by a banner and listed on the login summary.
    std::string Desc;
    std::string RankDesc;  ///< The text of that banner and list entry.

    static constexpr std::string_view kSchemaName = "AchievementDicVo";
    static void Describe(auto& field) {
        field("id", &AchievementDicVo::Id);
        field("name", &AchievementDicVo::Name);
        field("isRank", &AchievementDicVo::IsRank);
        field("desc", &AchievementDicVo::Desc);
        field("rankDesc", &AchievementDicVo::RankDesc);
    }
};

/// The achievements.
class AchievementDicTable : public Table<AchievementDicVo> {
public:
    static constexpr std::string_view kName = "AchievementDicTable";
    using Table::Table;

    [[nodiscard]] const AchievementDicVo* GetAchievementDicVoById(AchievementId achievementId) const;
    [[nodiscard]] Rows GetRankAchievementDicVos() const;
};

}  // namespace tables
