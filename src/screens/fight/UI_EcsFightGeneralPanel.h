#pragma once

#include "frame/panels/Panel.h"
#include "screens/fight/UI_EcsFightGeneralPanelBase.h"
#include "tables/ids/LanID.h"

namespace tables {
struct GeneralDicVo;
}

namespace screens::fight {

/// Offers to recruit the general of the level's enemy, who accepts one time in two.
class UI_EcsFightGeneralPanel : public UI_EcsFightGeneralPanelBase, public frame::Panel {
public:
    enum State { kOffer, kRefused, kRecruited };  ///< The pages of `c_State`.

    void RegistListeners(bool isRegist) override;
    /// Closes the panel again when there is no such general.
    void Startup() override;

private:
    void Recruit();
    void ShowState(State state, tables::LanID tip);

    const tables::GeneralDicVo* generalDicVo = nullptr;
};

}  // namespace screens::fight
