#pragma once

#include "battle/records/OperatSkillVo.h"
#include "screens/fight/UI_EcsGeneralSkillRenderBase.h"

namespace screens::fight {

/// The button that releases a general's skill, darkened for the share of the cooldown that is left.
class UI_EcsGeneralSkillRender : public UI_EcsGeneralSkillRenderBase {
public:
    void ShowSkill(battle::OperatSkillPtr skill);
    void UpdateCdImg();

private:
    void DoSkill();

    battle::OperatSkillPtr operatSkillVo;
};

}  // namespace screens::fight
