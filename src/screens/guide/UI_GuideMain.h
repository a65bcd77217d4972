#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/guide/UI_GuideMainBase.h"
#include "screens/guide/UI_NewUnlockTips.h"
#include "tables/ids/GuideId.h"

namespace screens {

class UI_DialogShow;

/// Lies over everything, and shows the tutorial's dialogs and the unlock tips when they are due.
class UI_GuideMain : public UI_GuideMainBase, public frame::Panel {
public:
    void RegistNotices(bool isRegist) override;
    /// Shows the dialog again of a step that was left waiting.
    void Startup() override;

    void UnitUnlock(tables::UnitType unitType, tables::UnitId unitId);

private:
    void CheckGuideShow(tables::GuideId guideId);
    void ShowGuideAlert(tables::GuideId guideId);
    UI_NewUnlockTips& ShowUnlockTips();
    void BuildUnlock(const std::vector<const tables::BuildDicVo*>& buildings);
    void GeneralUnlock(const std::vector<const tables::GeneralDicVo*>& generals);
    void CitySizeUnlock();

    UI_DialogShow* dialogShow = nullptr;
    UI_NewUnlockTips* newUnlockTips = nullptr;
};

}  // namespace screens
