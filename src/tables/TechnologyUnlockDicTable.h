#pragma once

#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/TechnologyId.h"

namespace tables {

/// One level of a node of the technology tree.
struct TechnologyUnlockDicVo {
    int Id = 0;
    int Group = 0;  ///< The page of the tree, 1 to 4.
    TechnologyId TechId{};
    int TechLv = 0;
    TechnologyId PreTechId{};  ///< 0 for no prerequisite.
    int PreTechLv = 0;
    int LevelId = 0;  ///< The level id that must be complete.
    int GeneralLv = 0;
    std::vector<ItemBean> Cost;

    static constexpr std::string_view kSchemaName = "TechnologyUnlockDicVo";
    static void Describe(auto& field) {
        field("id", &TechnologyUnlockDicVo::Id);
        field("group", &TechnologyUnlockDicVo::Group);
        field("techId", &TechnologyUnlockDicVo::TechId);
        field("techLv", &TechnologyUnlockDicVo::TechLv);
        field("preTechId", &TechnologyUnlockDicVo::PreTechId);
        field("preTechLv", &TechnologyUnlockDicVo::PreTechLv);
        field("levelId", &TechnologyUnlockDicVo::LevelId);
        field("generalLv", &TechnologyUnlockDicVo::GeneralLv);
        field("cost", &TechnologyUnlockDicVo::Cost);
    }
};

/// The technology tree.
class TechnologyUnlockDicTable : public Table<TechnologyUnlockDicVo> {
public:
    static constexpr std::string_view kName = "TechnologyUnlockDicTable";
    using Table::Table;

    [[nodiscard]] const TechnologyUnlockDicVo* GetTechnologyUnlockDicVoById(int id) const;
    /// The levels of one node, in the order they are studied.
    [[nodiscard]] Rows GetTechnologyUnlockGroupById(TechnologyId technologyId) const;
    [[nodiscard]] Rows GetTechnologyUnlockVosByGroup(int group) const;
};

}  // namespace tables
