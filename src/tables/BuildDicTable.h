/*
 * Lays out a row of the buildings table and declares the look-ups on it. `BuildDicVo` and the
 * `UnlockSizeBean` entries inside it pair their members with data keys in `Describe`, and the
 * visitor passed in as `field` decides what is done with each pair. `BuildDicTable` adds searches
 * by id and by kind of building to what its `Table` base provides.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/BuildId.h"

namespace tables {

/// How many of a building a town of some size may have.
struct UnlockSizeBean {
    int CitySize = 0;
    int MaxNum = 0;

    static constexpr std::string_view kSchemaName = "build.UnlockSizeBean";
    // The visitor gets member pointers, not values, so no object is needed to call this.
    static void Describe(auto& field) {
        field("citySize", &UnlockSizeBean::CitySize);
        field("maxNum", &UnlockSizeBean::MaxNum);
    }
};

/// A building of a town.
struct BuildDicVo {
    // The initialisers here and below give a new row defined values before anything is read into
    // it.
    BuildId Id{};
    std::string Name;
    std::string Color;
    // The type is written with its namespace because the member takes over the same name inside
    // the struct; without it, the name would change its meaning within the class, which C++ does
    // not allow.
    tables::BuildType BuildType{};
    int SortIndex = 0;
    BuildGridType GridType{};
    bool FirstFree = false;
    // Has no effect on a building with `IsSpecialLock`, which stays locked at any prosperity.
    int UnlockProsperity = 0;
    bool UnlockTips = false;     ///< Whether the unlock tip names it.
    bool IsSpecialLock = false;  ///< Never unlocked by prosperity.
    bool IsOpen = false;         ///< Only open buildings are listed.
    // One entry for each town size that has a limit of its own; the list may also be empty.
    std::vector<UnlockSizeBean> MaxBuildNum;
    int MaxLevel = 0;
    int GeneralNum = 0;
    std::vector<ItemBean> CostList;
    int CostAddValue = 0;
    int CostAddType = 0;
    std::vector<ItemBean> ProduceList;
    int ProduceAddValue = 0;
    int ProduceAddType = 0;
    int ProduceTime = 0;
    std::vector<ItemBean> BuildCost;
    int BuildCostAddValue = 0;
    int BaseProsperity = 0;
    // Qualified for the same reason as `BuildType`, as is the next member.
    tables::GeneralType GeneralType{};
    tables::GeneralEffect GeneralEffect{};
    std::string Icon;
    // A list of items, while `BuildCostAddValue` is a single number; the two come from separate
    // keys.
    std::vector<ItemBean> BuildCostAdd;
    std::vector<ItemBean> Resource;
    int EachProduceId = 0;
    float EachProduceNum = 0;
    std::string Desc;
    std::string UnlockDesc;  ///< The line under its name in the unlock tip.
    std::string UpgradeDesc;

    static constexpr std::string_view kSchemaName = "BuildDicVo";
    // Each key is the member's name with a small first letter. A new member needs a line here too,
    // or the visitor never learns of it and it keeps its initial value.
    static void Describe(auto& field) {
        field("id", &BuildDicVo::Id);
        field("name", &BuildDicVo::Name);
        field("color", &BuildDicVo::Color);
        field("buildType", &BuildDicVo::BuildType);
        field("sortIndex", &BuildDicVo::SortIndex);
        field("gridType", &BuildDicVo::GridType);
        field("firstFree", &BuildDicVo::FirstFree);
        field("unlockProsperity", &BuildDicVo::UnlockProsperity);
        field("unlockTips", &BuildDicVo::UnlockTips);
        field("isSpecialLock", &BuildDicVo::IsSpecialLock);
        field("isOpen", &BuildDicVo::IsOpen);
        // The elements of this list are beans with a `Describe` of their own.
        field("maxBuildNum", &BuildDicVo::MaxBuildNum);
        field("maxLevel", &BuildDicVo::MaxLevel);
        field("generalNum", &BuildDicVo::GeneralNum);
        field("costList", &BuildDicVo::CostList);
        field("costAddValue", &BuildDicVo::CostAddValue);
        field("costAddType", &BuildDicVo::CostAddType);
        field("produceList", &BuildDicVo::ProduceList);
        field("produceAddValue", &BuildDicVo::ProduceAddValue);
        field("produceAddType", &BuildDicVo::ProduceAddType);
        field("produceTime", &BuildDicVo::ProduceTime);
        field("buildCost", &BuildDicVo::BuildCost);
        field("buildCostAddValue", &BuildDicVo::BuildCostAddValue);
        field("baseProsperity", &BuildDicVo::BaseProsperity);
        field("generalType", &BuildDicVo::GeneralType);
        field("generalEffect", &BuildDicVo::GeneralEffect);
        field("icon", &BuildDicVo::Icon);
        field("buildCostAdd", &BuildDicVo::BuildCostAdd);
        field("resource", &BuildDicVo::Resource);
        field("eachProduceId", &BuildDicVo::EachProduceId);
        field("eachProduceNum", &BuildDicVo::EachProduceNum);
        field("desc", &BuildDicVo::Desc);
        field("unlockDesc", &BuildDicVo::UnlockDesc);
        field("upgradeDesc", &BuildDicVo::UpgradeDesc);
    }
};

/// The buildings.
class BuildDicTable : public Table<BuildDicVo> {
public:
    // The registry lists the table under this name when references between tables are resolved, so
    // no two tables may share it.
    static constexpr std::string_view kName = "BuildDicTable";
    using Table::Table;

    [[nodiscard]] const BuildDicVo* GetBuildDicVoById(BuildId buildId) const;
    /// The open buildings of that kind.
    [[nodiscard]] Rows GetBuildsByBuildType(BuildType buildType) const;
    /// Those of them that this much prosperity unlocks.
    [[nodiscard]] Rows GetUnlockBuildsByBuildType(BuildType buildType, int prosperity) const;
};

}  // namespace tables
