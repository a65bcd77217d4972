#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/SkillEffectType.h"
#include "tables/ids/SkillId.h"
#include "tables/ids/TechnologyId.h"
#include "tables/ids/TechnologyType.h"

namespace tables {

/// Any effect with levels: a card, a node of the tree, a skill, a field buff or a talent.
struct TechnologyDicVo {
    TechnologyId Id{};
    std::string Name;
    TechnologyType TechType{};
    int MaxLv = 0;            ///< 0 or less: no cap.
    bool NeedUnlock = false;  ///< A card is offered only at the levels that the tree has unlocked.
    int ChooseGroup = 0;      ///< Cards that share a positive group are never dealt together.
    int EffectTarget = 0;     ///< The unit type it works on; 11 for all.
    SkillEffectType EffectType{};
    int AddType = 0;
    std::string Icon;  ///< An item of the common UI package.
    int StudyType = 0;
    bool IsGameStudy = false;
    bool IsNatural = false;  ///< A talent, bought with natural points.
    int StudyCost = 0;       ///< Points for a talent's first level.
    int StudyCostAdd = 0;    ///< What each level owned adds to that.
    int BaseValue = 0;       ///< The value at level 1; cards take theirs from the level table.
    int LvAdd = 0;           ///< The value gained with each further level.
    int ValueType = 0;       ///< A grant adds to 1: a stored value, 2: the level.
    int UnlockValue = 0;     ///< A talent is locked until this many points were earned.
    int UnlockTime = 0;
    std::string Origin;
    tables::SkillId SkillId{};
    std::string EffectTips;  ///< The effect, with {0} for the value.

    static constexpr std::string_view kSchemaName = "TechnologyDicVo";
    static void Describe(auto& field) {
        field("id", &TechnologyDicVo::Id);
        field("name", &TechnologyDicVo::Name);
        field("techType", &TechnologyDicVo::TechType);
        field("maxLv", &TechnologyDicVo::MaxLv);
        field("needUnlock", &TechnologyDicVo::NeedUnlock);
        field("chooseGroup", &TechnologyDicVo::ChooseGroup);
        field("effectTarget", &TechnologyDicVo::EffectTarget);
        field("effectType", &TechnologyDicVo::EffectType);
        field("addType", &TechnologyDicVo::AddType);
        field("icon", &TechnologyDicVo::Icon);
        field("studyType", &TechnologyDicVo::StudyType);
        field("isGameStudy", &TechnologyDicVo::IsGameStudy);
        field("isNatural", &TechnologyDicVo::IsNatural);
        field("studyCost", &TechnologyDicVo::StudyCost);
        field("studyCostAdd", &TechnologyDicVo::StudyCostAdd);
        field("baseValue", &TechnologyDicVo::BaseValue);
        field("lvAdd", &TechnologyDicVo::LvAdd);
        field("valueType", &TechnologyDicVo::ValueType);
        field("unlockValue", &TechnologyDicVo::UnlockValue);
        field("unlockTime", &TechnologyDicVo::UnlockTime);
        field("origin", &TechnologyDicVo::Origin);
        field("skillId", &TechnologyDicVo::SkillId);
        field("effectTips", &TechnologyDicVo::EffectTips);
    }
};

/// The technologies.
class TechnologyDicTable : public Table<TechnologyDicVo> {
public:
    static constexpr std::string_view kName = "TechnologyDicTable";
    using Table::Table;

    [[nodiscard]] const TechnologyDicVo* GetTechnologyDicVoById(TechnologyId technologyId) const;
    [[nodiscard]] Rows GetTechnologyDicVoByType(TechnologyType technologyType) const;
    [[nodiscard]] Rows GetTechnologyDicVoByTypeAndEffectTarget(TechnologyType technologyType, int effectTarget) const;
    [[nodiscard]] Rows GetCanStudyTechnologyDicVos() const;
    /// The talents.
    [[nodiscard]] Rows GetnaturalTechnologyDicVo() const;
};

}  // namespace tables
