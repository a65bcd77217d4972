/*
 * Ties a button to a shared skill record: ShowSkill loads the icon and name of the skill's
 * technology, and a click releases the skill through the fight manager. The overlay does not
 * follow the cooldown by itself, so UpdateCdImg has to be called again whenever curCd changes.
 */
#include "screens/fight/UI_EcsGeneralSkillRender.h"

#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace screens::fight {

void UI_EcsGeneralSkillRender::ShowSkill(battle::OperatSkillPtr skill) {
    operatSkillVo = std::move(skill);
    const auto& technologies = tables::DicManager::Inst().TechnologyDicTable();
    if (const auto* row = technologies.GetTechnologyDicVoById(operatSkillVo->technologyLevelDicVo->TechnologyId)) {
        shell::RenderUtl::ShowPicture(*img_Icon, row->Icon);
        txt_Name->SetText(row->Name);
    }
    UpdateCdImg();
    onClick.Add({this, &UI_EcsGeneralSkillRender::DoSkill});
}

void UI_EcsGeneralSkillRender::UpdateCdImg() {
    // Avoids a division by zero for a skill without cooldown. With CD 10 and curCd 4 the fill is
    // 0.4.
    img_CD->SetFillAmount(operatSkillVo->CD > 0 ? operatSkillVo->curCd / operatSkillVo->CD : 0);
    img_Ready->SetVisible(operatSkillVo->CanRelease());
}

void UI_EcsGeneralSkillRender::DoSkill() {
    if (!operatSkillVo->CanRelease()) return;
    battle::EcsFightManager::Inst().ReleaseSkill(*operatSkillVo);
    UpdateCdImg();
}

}  // namespace screens::fight
