#pragma once

#include "frame/panels/Panel.h"
#include "screens/role/UI_RoleNamePanelBase.h"

namespace screens {

/// Names the role, with anything but an empty text, and gives it its id.
class UI_RoleNamePanel : public UI_RoleNamePanelBase, public frame::Panel {
public:
    void RegistListeners(bool isRegist) override;
    void Startup() override { RollName(); }

private:
    void RollName();
    void CreateNameComplete();
};

}  // namespace screens
