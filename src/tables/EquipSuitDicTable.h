/*
 * Defines the row of an equipment suit and the table that looks rows up by suit id.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/SuitId.h"

namespace tables {

/// A suit of four pieces.
struct EquipSuitDicVo {
    SuitId Id{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int SkillId = 0;

    static constexpr std::string_view kSchemaName = "EquipSuitDicVo";
    // Pairs each column key with its member, in file order. ForEachField sees only what is listed
    // here, so a new member also needs a line here.
    static void Describe(auto& field) {
        field("id", &EquipSuitDicVo::Id);
        field("name", &EquipSuitDicVo::Name);
        field("icon", &EquipSuitDicVo::Icon);
        field("desc", &EquipSuitDicVo::Desc);
        field("skillId", &EquipSuitDicVo::SkillId);
    }
};

/// The four suits.
class EquipSuitDicTable : public Table<EquipSuitDicVo> {
public:
    static constexpr std::string_view kName = "EquipSuitDicTable";
    using Table::Table;

    [[nodiscard]] const EquipSuitDicVo* GetEquipSuitDicVoBySuitId(SuitId suitId) const;
};

}  // namespace tables
