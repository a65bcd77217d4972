#pragma once

#include <string>
#include <string_view>

#include "tables/LevelIndex.h"
#include "tables/Table.h"
#include "tables/ids/TechnologyId.h"

namespace tables {

/// The numbers of one technology at one level.
struct TechnologyLevelDicVo {
    int Id = 0;
    tables::TechnologyId TechnologyId{};
    int Level = 0;      ///< From 1.
    int AddValue = 0;   ///< The whole value at this level, not the step from the last.
    int AddValue2 = 0;  ///< A second value, such as a duration or a strength.
    std::string Desc;
    int LimitType = 0;  ///< Offered as a card only 1: while LimitValue is held, 3: from that wave on.
    int LimitValue = 0;

    static constexpr std::string_view kSchemaName = "TechnologyLevelDicVo";
    static void Describe(auto& field) {
        field("id", &TechnologyLevelDicVo::Id);
        field("technologyId", &TechnologyLevelDicVo::TechnologyId);
        field("level", &TechnologyLevelDicVo::Level);
        field("addValue", &TechnologyLevelDicVo::AddValue);
        field("addValue2", &TechnologyLevelDicVo::AddValue2);
        field("desc", &TechnologyLevelDicVo::Desc);
        field("limitType", &TechnologyLevelDicVo::LimitType);
        field("limitValue", &TechnologyLevelDicVo::LimitValue);
    }
};

/// The levels of every technology.
class TechnologyLevelDicTable : public Table<TechnologyLevelDicVo> {
public:
    static constexpr std::string_view kName = "TechnologyLevelDicTable";
    explicit TechnologyLevelDicTable(const engine::JsonNode& file);

    [[nodiscard]] const TechnologyLevelDicVo* GetTechnologyLevelDicVoByIdAndLevel(TechnologyId technologyId,
                                                                                  int level) const;
    [[nodiscard]] Rows GetTechnologyLevelDicVosById(TechnologyId technologyId) const;

private:
    LevelIndex<TechnologyId, Record> byTechnologyId_;
};

}  // namespace tables
