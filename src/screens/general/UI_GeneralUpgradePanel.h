#pragma once

#include "data/values/Fwd.h"
#include "screens/general/PopupPanel.h"
#include "screens/general/UI_GeneralUpgradePanelBase.h"

namespace screens {

/// A general's present level beside the next, and its price. `Show` takes the `data::GeneralPtr`.
class UI_GeneralUpgradePanel : public UI_GeneralUpgradePanelBase, public PopupPanel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Reset() override;

private:
    void ShowUpgradePreview();
    void ShowNextLevel();
    void UpdateCostRender(int index, engine::ui::Object& item);
    void UpgradeGeneral();
    void PlayEffectComplete() { effectMc = nullptr; }

    data::GeneralPtr generalVo;
    data::ItemList upgradeItemVos;
    engine::Handle<engine::ui::Loader> effectMc;  ///< The flame, while it plays.
};

}  // namespace screens
