#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace tables {

/// A rank that the player reaches by honour.
struct WorldOfficialDicVo {
    int Level = 0;
    int Honor = 0;  ///< The count at which it is held.
    std::string Name;

    static constexpr std::string_view kSchemaName = "WorldOfficialDicVo";
    static void Describe(auto& field) {
        field("level", &WorldOfficialDicVo::Level);
        field("honor", &WorldOfficialDicVo::Honor);
        field("name", &WorldOfficialDicVo::Name);
    }
};

/// The ranks of the player, by rising honour.
class WorldOfficialDicTable : public Table<WorldOfficialDicVo, &WorldOfficialDicVo::Level> {
public:
    static constexpr std::string_view kName = "WorldOfficialDicTable";
    using Table::Table;

    /// The first rank when none is reached. Never null: throws on an empty table.
    [[nodiscard]] const WorldOfficialDicVo* GetCurrentOfficialDicVo(int honor) const;
    /// Null at the top rank.
    [[nodiscard]] const WorldOfficialDicVo* GetNextOfficialDicVo(int honor) const;
};

}  // namespace tables
