/*
 * Describes skills for display and their table, which loads through Describe and the constructor
 * inherited from Table.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/SkillId.h"

namespace tables {

/// The description of a skill.
struct SkillDicVo {
    // The key member, so the table's map and its Get take a SkillId, not a plain int.
    SkillId Id{};
    std::string Name;
    int Quality = 0;
    int Cd = 0;
    std::string Desc;
    std::string Icon;

    static constexpr std::string_view kSchemaName = "SkillDicVo";
    static void Describe(auto& field) {
        field("id", &SkillDicVo::Id);
        field("name", &SkillDicVo::Name);
        field("quality", &SkillDicVo::Quality);
        field("cd", &SkillDicVo::Cd);
        // Capitalised unlike the other keys; PropertyName leaves it as "Desc".
        field("Desc", &SkillDicVo::Desc);
        field("icon", &SkillDicVo::Icon);
    }
};

/// Skill descriptions. The skills used in battle are technologies.
class SkillDicTable : public Table<SkillDicVo> {
public:
    static constexpr std::string_view kName = "SkillDicTable";
    using Table::Table;

    [[nodiscard]] const SkillDicVo* GetSkillDicVoBySkillId(SkillId skillId) const;
};

}  // namespace tables
