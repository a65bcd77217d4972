/*
 * Describes search events and their table, which inherits loading and the map by Id from Table.
 * Rows are filled through Describe, whose keys have to be present in the table file.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/ItemID.h"

namespace tables {

/// Something a search of the land turns up.
struct SearchDicVo {
    int Id = 0;
    int EventType = 0;
    std::string Name;
    int EventProgress = 0;
    std::string Desc;
    std::vector<ItemBean> Reward;
    int Drop = 0;
    std::vector<ItemID> RandomReward;

    static constexpr std::string_view kSchemaName = "SearchDicVo";
    // The order of these calls is the order in which columns are read and written out, so of
    // several bad columns the first one listed is reported.
    static void Describe(auto& field) {
        field("id", &SearchDicVo::Id);
        field("eventType", &SearchDicVo::EventType);
        field("name", &SearchDicVo::Name);
        field("eventProgress", &SearchDicVo::EventProgress);
        field("desc", &SearchDicVo::Desc);
        field("reward", &SearchDicVo::Reward);
        field("drop", &SearchDicVo::Drop);
        field("randomReward", &SearchDicVo::RandomReward);
    }
};

/// The search events.
class SearchDicTable : public Table<SearchDicVo> {
public:
    static constexpr std::string_view kName = "SearchDicTable";
    using Table::Table;

    [[nodiscard]] const SearchDicVo* GetSearchDicVoById(int searchId) const;
};

}  // namespace tables
