#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/bag/UI_BagMainBase.h"
#include "screens/bag/UI_BagRender.h"

namespace screens {

class UI_EquipUpgradePanel;

/// The player's equipment, tokens and goods, on a tab each, over the details of the selected one.
class UI_BagMain : public UI_BagMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override { UpdateBagInfo(); }
    void Reset() override;

private:
    /// Lists and sorts the tab anew, and selects its first record.
    void UpdateBagInfo();
    void UpdateBageRender(int index, engine::ui::Object& item);
    void BagRenderClick(const engine::ui::EventContext& context);
    void Select(BagRecord record);
    void ShowSelectRender();
    void ShowSelectInfo();
    void ShowPieceInfo(const data::EquipPtr& piece);
    void ShowStackInfo(const data::ItemVo& stack);
    void UpgradeSelection() { ShowEquipUpgradePanel(PieceOf(selectBagData)); }
    void ShowEquipUpgradePanel(const data::EquipPtr& equipVo);
    void EquipUpgradeSuccess(const data::EquipPtr& equipVo);

    std::vector<BagRecord> records_;  ///< Of the open tab, in the order of the cells.
    BagRecord selectBagData;
    engine::Handle<UI_EquipUpgradePanel> equipUpgradePanel;
};

}  // namespace screens
