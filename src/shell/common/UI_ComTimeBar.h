#pragma once

#include "frame/panels/Panel.h"
#include "shell/common/UI_ComTimeBarBase.h"

namespace shell {

/// The game's date. It follows the clock while the panel around it is shown.
class UI_ComTimeBar : public UI_ComTimeBarBase, public frame::Panel {
public:
    void RegistNotices(bool isRegist) override;
    void Startup() override { ShowTime(); }
    void ShowTime();
};

}  // namespace shell
