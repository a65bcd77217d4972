#pragma once

#include "frame/panels/Panel.h"
#include "screens/role/UI_CreateRoleMainBase.h"

namespace screens {

class UI_CreateRoleCompletePanel;
class UI_FirstGeneralPanel;
class UI_NaturalChoosePanel;
class UI_RoleNamePanel;

/// The start of a run, in steps: a name (once for all runs), the first general, and the call to arms.
class UI_CreateRoleMain : public UI_CreateRoleMainBase, public frame::Panel {
public:
    UI_NaturalChoosePanel* naturalChoosePanel = nullptr;  ///< No step opens it, but it is closed like the others.

    void RegistNotices(bool isRegist) override;
    void Startup() override;
    void Reset() override;

private:
    void ShowSelectGeneralPanel();
    void ShowNaturalChoosePanel();
    void ShowAreaChoosePanel();
    void ShowCompletePanel();

    UI_RoleNamePanel* roleNamePanel = nullptr;
    UI_FirstGeneralPanel* firstGeneralPanel = nullptr;
    UI_CreateRoleCompletePanel* completePanel = nullptr;
};

}  // namespace screens
