#pragma once

#include "data/values/Fwd.h"
#include "screens/UpgradePopup.h"
#include "screens/bag/UI_EquipUpgradePanelBase.h"

namespace screens {

/// A piece's present intensity beside the next, and its price. `Show` takes the `data::EquipPtr`.
class UI_EquipUpgradePanel : public UI_EquipUpgradePanelBase, public UpgradePopup {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

private:
    void ShowUpgradePreview();
    void UpdateCostRender(int index, engine::ui::Object& item);
    void UpgradeEquip();

    data::EquipPtr equipVo;
    data::ItemList upgradeItemVos;
};

}  // namespace screens
