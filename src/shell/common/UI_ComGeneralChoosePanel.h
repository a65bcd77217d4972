#pragma once

#include "data/values/Fwd.h"
#include "frame/panels/Panel.h"
#include "shell/common/UI_ComGeneralChoosePanelBase.h"

namespace shell {

/// The pop-up that picks a general for a slot, and compares him with the one who is there. Make it once, and each time:
///
///     chooser->Show(candidates);  // a data::GeneralList
///     chooser->ShowCurrentGeneralInfo(present);
///     chooser->selectCall = {this, &UI_HookPanel::GeneralSelectCall};
///     GameUIManager::Inst().AddToLayerAndFullScreeen(chooser, ModuleLayerType::alert);
class UI_ComGeneralChoosePanel : public UI_ComGeneralChoosePanelBase, public frame::Panel {
public:
    data::GeneralList generals;  ///< The candidates, best quality first.
    /// Called by the select button alone, with null for "nobody". Closing the panel drops it.
    engine::Callback<const data::GeneralPtr&> selectCall;
    data::GeneralPtr selectGeneralVo;

    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;

    /// Fills the left column; null empties it.
    void ShowCurrentGeneralInfo(const data::GeneralPtr& generalVo);
    void AddGeneralSelectCall(engine::Callback<const data::GeneralPtr&> call) { selectCall = std::move(call); }

private:
    void UpdateRender(int index, engine::ui::Object& item);
    void GeneralClick(const data::GeneralPtr& generalVo);
    void ShowSelectGeneralInfo();
    void ShowSelectGeneral();
    void SelectGeneral();
    void ColorDifferences();
};

}  // namespace shell
