/*
 * Turns the generals' operable skills into a list of castable ones and carries out their release.
 * A release looks up its technology row and acts only on field buffs; casting at a point is a
 * separate way in that goes straight to an effect.
 */
#include <fmt/format.h>

#include "battle/driver/EcsFightManager.h"
#include "data/values/GeneralSkillVo.h"
#include "frame/LogUtl.h"
#include "tables/DicManager.h"

namespace battle {

void EcsFightManager::InitOperatSkills() {
    operatSkills.clear();
    for (const EcsGeneralPtr& slot : ecsGeneralVos) {
        // An empty slot is a null pointer. An occupied one must have its generalVo, which is read
        // unchecked.
        if (!slot) continue;
        for (const data::GeneralSkillRatioPtr& skill : slot->generalVo->generalOperatSkills) {
            operatSkills.push_back(std::make_shared<OperatSkillVo>(
                OperatSkillVo{.CD = skill->cd, .technologyLevelDicVo = skill->technologyLevelDicVo}));
        }
    }
}

void EcsFightManager::ReleaseSkill(OperatSkillVo& operatSkillVo) {
    const SkillRow& level = *operatSkillVo.technologyLevelDicVo;
    const auto* row = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(level.TechnologyId);
    if (row == nullptr) {
        frame::LogUtl::LogError(fmt::format("The skill {} has no row.", ToString(level.TechnologyId)));
    } else if (effect_kind::IsFieldBuff(row->EffectType)) {
        UpdateBuff(*row, level);
    }
    // Reached on every path, so a missing row or another kind of effect restarts the cooldown too.
    operatSkillVo.ResetCD();
}

void EcsFightManager::ActionSkill(Vector3 startPos, const SkillRow* technologyLevelDicVo) {
    if (technologyLevelDicVo == nullptr) {
        frame::LogUtl::LogError("A skill that has no row was not cast.");
        return;
    }
    AddEffectVo(nullptr, nullptr, Vector3(0), startPos, technologyLevelDicVo);
}

}  // namespace battle
