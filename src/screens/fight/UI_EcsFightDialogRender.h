#pragma once

#include "frame/panels/Panel.h"
#include "screens/fight/UI_EcsFightDialogRenderBase.h"

namespace tables {
struct GeneralDicVo;
}

namespace screens::fight {

/// A general's portrait and speech bubble.
class UI_EcsFightDialogRender : public UI_EcsFightDialogRenderBase, public frame::Panel {
public:
    void ShowDialog(const tables::GeneralDicVo& generalDicVo, std::string_view dialogTxt);
};

}  // namespace screens::fight
