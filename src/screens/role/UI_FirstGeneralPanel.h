#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/role/UI_FirstGeneralPanelBase.h"

namespace tables {
struct GeneralDicVo;
}

namespace screens {

/// The choice of the first general, with a preview of the soldiers at level 1.
class UI_FirstGeneralPanel : public UI_FirstGeneralPanelBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;

private:
    void RenderCard(int index, engine::ui::Object& item);
    void ShowGeneralInfo(engine::ui::EventContext& context);
    void ShowSoldiers(const tables::GeneralDicVo& general);
    void GeneralSelect();

    std::vector<const tables::GeneralDicVo*> chooseGeneralDicVos;
    const tables::GeneralDicVo* selectGeneralDicVo = nullptr;
};

}  // namespace screens
