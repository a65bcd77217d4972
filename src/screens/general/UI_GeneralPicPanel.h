#pragma once

#include "screens/PopupPanel.h"
#include "screens/general/UI_GeneralPicPanelBase.h"

namespace screens {

/// The picture book: every general there is, owned or not.
class UI_GeneralPicPanel : public UI_GeneralPicPanelBase, public PopupPanel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
};

}  // namespace screens
