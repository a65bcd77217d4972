/*
 * Keeps the state behind a skill pane: a general, the skill on offer and its price, replaced
 * together whenever ShowSkillStudyInfo runs.
 */
#pragma once

#include "data/values/Fwd.h"
#include "frame/panels/Panel.h"
#include "screens/general/UI_GeneralSkillRenderBase.h"

namespace tables {
struct GeneralSkillRatio;
}

namespace screens {

/// The next skill that a general's levels offer, and its study.
class UI_GeneralSkillRender : public UI_GeneralSkillRenderBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

    void ShowSkillStudyInfo(const data::GeneralPtr& general);

private:
    // Used as page numbers of c_State, so their order must match its pages.
    enum Page { kReady, kLocked, kAllLearned };

    void UpdateCostRender(int index, engine::ui::Object& item);
    void StudyGeneralSkill();

    data::GeneralPtr generalVo;
    // Points into a table row, not owned; null when nothing is on offer.
    const tables::GeneralSkillRatio* prepareStudySkill = nullptr;
    data::ItemList studyCosts;
};

}  // namespace screens
