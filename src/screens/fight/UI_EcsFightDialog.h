#pragma once

#include "frame/panels/Panel.h"
#include "screens/fight/UI_EcsFightDialogBase.h"
#include "tables/ids/LanID.h"

namespace screens::fight {

/// What the two sides say as a level begins. Each bubble goes away by itself.
class UI_EcsFightDialog : public UI_EcsFightDialogBase, public frame::Panel {
public:
    void Startup() override;

    /// Nothing when the level's enemy has no general.
    void ShowBlueDialog(tables::LanID lanId);
    /// The player's first general speaks.
    void ShowRedDialog(tables::LanID lanId);
};

}  // namespace screens::fight
