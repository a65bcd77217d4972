#pragma once

#include <string_view>

#include "tables/Table.h"

namespace tables {

/// The coefficient of armies up to some size.
struct FightCOEDicVo {
    int Id = 0;
    int ArmyNum = 0;
    int COE = 0;

    static constexpr std::string_view kSchemaName = "FightCOEDicVo";
    static void Describe(auto& field) {
        field("id", &FightCOEDicVo::Id);
        field("armyNum", &FightCOEDicVo::ArmyNum);
        field("COE", &FightCOEDicVo::COE);
    }
};

/// Coefficients by rising army size.
class FightCOEDicTable : public Table<FightCOEDicVo> {
public:
    static constexpr std::string_view kName = "FightCOEDicTable";
    using Table::Table;

    /// From the first row that is large enough, or else the last. Throws on an empty table.
    [[nodiscard]] int GetCOEValue(int armyNum) const;
};

}  // namespace tables
