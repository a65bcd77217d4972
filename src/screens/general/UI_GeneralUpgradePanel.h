#pragma once

#include "data/values/Fwd.h"
#include "screens/UpgradePopup.h"
#include "screens/general/UI_GeneralUpgradePanelBase.h"

namespace screens {

/// A general's present level beside the next, and its price. `Show` takes the `data::GeneralPtr`.
class UI_GeneralUpgradePanel : public UI_GeneralUpgradePanelBase, public UpgradePopup {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

private:
    void ShowUpgradePreview();
    void ShowNextLevel();
    void UpdateCostRender(int index, engine::ui::Object& item);
    void UpgradeGeneral();

    data::GeneralPtr generalVo;
    data::ItemList upgradeItemVos;
};

}  // namespace screens
