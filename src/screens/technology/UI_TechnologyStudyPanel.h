#pragma once

#include "frame/panels/Panel.h"
#include "screens/technology/StudyProgress.h"
#include "screens/technology/UI_TechnologyStudyPanelBase.h"

namespace screens::technology {

/// What a node does now and at its next level, and what that costs. Show it with the `TechnologyId`.
class UI_TechnologyStudyPanel : public UI_TechnologyStudyPanelBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

private:
    void UpdateInfo();
    void ShowConditions(const StudyProgress& progress);
    void StudyTechnology();

    tables::TechnologyId technologyId{};
    const tables::TechnologyUnlockDicVo* nextTechnologyUnlockDicVo = nullptr;
    bool canStudy = false;
};

}  // namespace screens::technology
