#pragma once

#include <string_view>
#include <vector>

#include "tables/Table.h"
#include "tables/ids/ArmyConfigGroupId.h"
#include "tables/ids/UnitId.h"

namespace tables {

/// One army of a garrison.
struct ArmyConfigBean {
    int GeneralId = 0;
    tables::UnitId UnitId{};
    int ArmyNum = 0;

    static constexpr std::string_view kSchemaName = "fight.ArmyConfigBean";
    static void Describe(auto& field) {
        field("generalId", &ArmyConfigBean::GeneralId);
        field("unitId", &ArmyConfigBean::UnitId);
        field("armyNum", &ArmyConfigBean::ArmyNum);
    }
};

/// A garrison that a city may have.
struct CityArmyDicVo {
    int ConfigId = 0;
    ArmyConfigGroupId GroupId{};
    std::vector<ArmyConfigBean> Config;

    static constexpr std::string_view kSchemaName = "CityArmyDicVo";
    static void Describe(auto& field) {
        field("configId", &CityArmyDicVo::ConfigId);
        field("groupId", &CityArmyDicVo::GroupId);
        field("config", &CityArmyDicVo::Config);
    }
};

/// The city garrisons.
class CityArmyDicTable : public Table<CityArmyDicVo, &CityArmyDicVo::ConfigId> {
public:
    static constexpr std::string_view kName = "CityArmyDicTable";
    using Table::Table;

    /// Any row of the group, or the table's first when the group has none. Throws on an empty table.
    [[nodiscard]] const CityArmyDicVo* GetRandomCityArmyDicVoByGroup(ArmyConfigGroupId groupId) const;
};

}  // namespace tables
