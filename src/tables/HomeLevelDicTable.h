#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace tables {

/// A level of the player's home.
struct HomeLevelDicVo {
    int Id = 0;
    int Level = 0;
    std::string Name;
    int Exp = 0;  ///< The experience from which the row applies.
    std::string Effect;

    static constexpr std::string_view kSchemaName = "HomeLevelDicVo";
    static void Describe(auto& field) {
        field("id", &HomeLevelDicVo::Id);
        field("level", &HomeLevelDicVo::Level);
        field("name", &HomeLevelDicVo::Name);
        field("exp", &HomeLevelDicVo::Exp);
        field("effect", &HomeLevelDicVo::Effect);
    }
};

/// The home levels, by rising experience.
class HomeLevelDicTable : public Table<HomeLevelDicVo> {
public:
    static constexpr std::string_view kName = "HomeLevelDicTable";
    using Table::Table;

    [[nodiscard]] const HomeLevelDicVo* GetHomeLevelDicVoByLevel(int level) const;
    /// The row before the first later one that needs more. Never null: throws on an empty table.
    [[nodiscard]] const HomeLevelDicVo* GetHomeLevelDicVoByExp(int exp) const;
    [[nodiscard]] bool IsMaxLevel(int level) const;
};

}  // namespace tables
