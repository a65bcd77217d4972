#pragma once

#include "frame/panels/Panel.h"
#include "shell/layers/UI_LayerUIMainBase.h"

namespace shell {

/// The root of all screens: it hands its layers to the module manager.
class UI_LayerUIMain : public UI_LayerUIMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
};

}  // namespace shell
