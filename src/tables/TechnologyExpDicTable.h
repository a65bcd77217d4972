#pragma once

#include <string_view>

#include "tables/Table.h"

namespace tables {

/// The experience that earns one card choice.
struct TechnologyExpDicVo {
    int Id = 0;
    int LevelId = 0;
    int Level = 0;  ///< The number of the choice, from 1.
    int Exp = 0;    ///< Counted from the choice before.

    static constexpr std::string_view kSchemaName = "TechnologyExpDicVo";
    static void Describe(auto& field) {
        field("id", &TechnologyExpDicVo::Id);
        field("levelId", &TechnologyExpDicVo::LevelId);
        field("level", &TechnologyExpDicVo::Level);
        field("exp", &TechnologyExpDicVo::Exp);
    }
};

/// The experience thresholds of every level.
class TechnologyExpDicTable : public Table<TechnologyExpDicVo> {
public:
    static constexpr std::string_view kName = "TechnologyExpDicTable";
    using Table::Table;

    [[nodiscard]] Rows GetTechnologyExpDicVoById(int levelId) const;
};

}  // namespace tables
