/*
 * Holds one row type for kinds of soldier and the table that serves it. Describe pairs each column
 * key with a member, so one generic visitor can work through a row without knowing its type.
 * UnitDicTable inherits its constructors from Table and adds a single lookup by unit id.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/ItemID.h"
#include "tables/ids/SkillId.h"
#include "tables/ids/UnitId.h"
#include "tables/ids/UnitType.h"

namespace tables {

/// The description of a kind of soldier.
struct UnitDicVo {
    UnitId Id{};
    ItemID ItemId{};
    int GroupId = 0;  ///< Units that share a positive group are the steps of one upgrade line.
    std::string Name;
    std::string UbbName;
    // The tables:: prefix is needed because the member has the same name as its type. Inside the
    // struct the plain name would mean the member. SkillId below follows the same rule.
    tables::UnitType UnitType{};
    int Quality = 0;
    int Attack = 0;
    int Defense = 0;
    float AttRange = 0;
    float Speed = 0;
    float AttackCD = 0;
    int Weight = 0;
    int Probability = 0;
    tables::SkillId SkillId{};
    std::string Model;
    std::string BehaviorTree;
    std::string BehaviorTree2;
    std::string Tips;
    int OpenLv = 0;

    static constexpr std::string_view kSchemaName = "UnitDicVo";
    // A visitor learns of a member only through its line here, so a new column needs both the
    // member and a line. The key is the column's spelling, which differs from the member's in its
    // first letter: AttackCD is "attackCD".
    static void Describe(auto& field) {
        field("id", &UnitDicVo::Id);
        field("itemId", &UnitDicVo::ItemId);
        field("groupId", &UnitDicVo::GroupId);
        field("name", &UnitDicVo::Name);
        field("ubbName", &UnitDicVo::UbbName);
        field("unitType", &UnitDicVo::UnitType);
        field("quality", &UnitDicVo::Quality);
        field("attack", &UnitDicVo::Attack);
        field("defense", &UnitDicVo::Defense);
        field("attRange", &UnitDicVo::AttRange);
        field("speed", &UnitDicVo::Speed);
        field("attackCD", &UnitDicVo::AttackCD);
        field("weight", &UnitDicVo::Weight);
        field("probability", &UnitDicVo::Probability);
        field("skillId", &UnitDicVo::SkillId);
        field("model", &UnitDicVo::Model);
        field("behaviorTree", &UnitDicVo::BehaviorTree);
        field("behaviorTree2", &UnitDicVo::BehaviorTree2);
        field("tips", &UnitDicVo::Tips);
        field("openLv", &UnitDicVo::OpenLv);
    }
};

/// Unit descriptions and upgrade lines. The battle takes its numbers from EcsUnitDicTable.
class UnitDicTable : public Table<UnitDicVo> {
public:
    static constexpr std::string_view kName = "UnitDicTable";
    using Table::Table;

    [[nodiscard]] const UnitDicVo* GetUnitDicVoById(UnitId id) const;
};

}  // namespace tables
