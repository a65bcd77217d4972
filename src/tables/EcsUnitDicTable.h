#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/GeneralSkillRatio.h"
#include "tables/Table.h"
#include "tables/ids/AttackId.h"
#include "tables/ids/AttackProp.h"
#include "tables/ids/ForceType.h"
#include "tables/ids/UnitId.h"
#include "tables/ids/UnitType.h"

namespace tables {

/// The model that a unit wears up to some wave.
struct UnitModelBean {
    int Step = 0;  ///< The last wave for which it holds.
    int Model = 0;

    static constexpr std::string_view kSchemaName = "fight.UnitModelBean";
    static void Describe(auto& field) {
        field("step", &UnitModelBean::Step);
        field("model", &UnitModelBean::Model);
    }
};

/// The fighting numbers of one kind of soldier.
struct EcsUnitDicVo {
    UnitId Id{};
    std::string Name;
    int Model = 0;  ///< An index into the battle's unit models; used when Models is empty.
    std::vector<UnitModelBean> Models;
    ForceType ForeType{};  ///< The side the row is meant for; BlueBoss makes the unit the level's boss.
    float Hp = 0;
    float Attack = 0;
    tables::UnitType UnitType{};
    tables::AttackId AttackId{};
    float ModelScale = 0;
    tables::AttackProp AttackProp{};
    int CriticalRate = 0;                   ///< Percent.
    int CriticalHitRate = 0;                ///< Percent, counted twice: 100 doubles a hit, 150 triples it.
    int MissRate = 0;                       ///< Percent of the hits on this unit that miss.
    int AttackNum = 0;                      ///< Targets of one ranged attack.
    float AttackCD = 0;                     ///< Seconds between attacks.
    float AttRange = 0;                     ///< World units.
    float Speed = 0;                        ///< World units per second.
    std::vector<GeneralSkillRatio> Skills;  ///< Used by enemies only.

    static constexpr std::string_view kSchemaName = "EcsUnitDicVo";
    static void Describe(auto& field) {
        field("id", &EcsUnitDicVo::Id);
        field("name", &EcsUnitDicVo::Name);
        field("model", &EcsUnitDicVo::Model);
        field("models", &EcsUnitDicVo::Models);
        field("foreType", &EcsUnitDicVo::ForeType);
        field("hp", &EcsUnitDicVo::Hp);
        field("attack", &EcsUnitDicVo::Attack);
        field("unitType", &EcsUnitDicVo::UnitType);
        field("attackId", &EcsUnitDicVo::AttackId);
        field("modelScale", &EcsUnitDicVo::ModelScale);
        field("attackProp", &EcsUnitDicVo::AttackProp);
        field("criticalRate", &EcsUnitDicVo::CriticalRate);
        field("criticalHitRate", &EcsUnitDicVo::CriticalHitRate);
        field("missRate", &EcsUnitDicVo::MissRate);
        field("attackNum", &EcsUnitDicVo::AttackNum);
        field("attackCD", &EcsUnitDicVo::AttackCD);
        field("attRange", &EcsUnitDicVo::AttRange);
        field("speed", &EcsUnitDicVo::Speed);
        field("skills", &EcsUnitDicVo::Skills);
    }
};

/// Every kind of soldier that appears in a battle.
class EcsUnitDicTable : public Table<EcsUnitDicVo> {
public:
    static constexpr std::string_view kName = "EcsUnitDicTable";
    using Table::Table;

    [[nodiscard]] const EcsUnitDicVo* GetEcsUnitDicVoById(UnitId unitId) const;
    [[nodiscard]] Rows GetEcsUnitDicVosByForceType(ForceType forceType) const;
};

}  // namespace tables
