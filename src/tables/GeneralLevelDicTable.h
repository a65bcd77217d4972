#pragma once

#include <string_view>
#include <vector>

#include "tables/GeneralSkillRatio.h"
#include "tables/ItemBean.h"
#include "tables/LevelIndex.h"
#include "tables/Table.h"

namespace tables {

/// One general at one level.
struct GeneralLevelDicVo {
    int Id = 0;
    int GeneralId = 0;
    int Level = 0;     ///< From 0.
    float HpAdd = 0;   ///< A factor on the soldiers' base hit points.
    float AttAdd = 0;  ///< A factor on the soldiers' base attack.
    int Leader = 0;    ///< The most soldiers of this general on the field at once.
    int SpawnCd = 0;
    std::vector<ItemBean> UpgradeCost;      ///< The price of the next level; empty at the top.
    std::vector<GeneralSkillRatio> Skills;  ///< Available from this level on.
    std::vector<ItemBean> SkillCosts;       ///< The price of learning the first of them.

    static constexpr std::string_view kSchemaName = "GeneralLevelDicVo";
    static void Describe(auto& field) {
        field("id", &GeneralLevelDicVo::Id);
        field("generalId", &GeneralLevelDicVo::GeneralId);
        field("level", &GeneralLevelDicVo::Level);
        field("hpAdd", &GeneralLevelDicVo::HpAdd);
        field("attAdd", &GeneralLevelDicVo::AttAdd);
        field("leader", &GeneralLevelDicVo::Leader);
        field("spawnCd", &GeneralLevelDicVo::SpawnCd);
        field("upgradeCost", &GeneralLevelDicVo::UpgradeCost);
        field("skills", &GeneralLevelDicVo::Skills);
        field("skillCosts", &GeneralLevelDicVo::SkillCosts);
    }
};

/// Each general's levels, in rising order.
class GeneralLevelDicTable : public Table<GeneralLevelDicVo> {
public:
    static constexpr std::string_view kName = "GeneralLevelDicTable";
    explicit GeneralLevelDicTable(const engine::JsonNode& file);

    [[nodiscard]] const GeneralLevelDicVo* GetGenralLevelDicByIdAnLevel(int generalId, int level) const;
    [[nodiscard]] Rows GetGeneralLevelDicVos(int generalId) const;

private:
    LevelIndex<int, Record> byGeneralId_;
};

}  // namespace tables
