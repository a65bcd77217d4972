#pragma once

#include "frame/panels/Panel.h"
#include "screens/role/UI_CreateRoleCompletePanelBase.h"

namespace screens {

/// The first general's call to arms. Once it has eased in, a tap leads to the battlefield.
class UI_CreateRoleCompletePanel : public UI_CreateRoleCompletePanelBase, public frame::Panel {
public:
    void Startup() override;
    void Reset() override;

private:
    void ShowGuide();
    void CreateRoleComplete();
    static void CloseModule();
};

}  // namespace screens
