#pragma once

#include <cstdint>
#include "frame/panels/Panel.h"
#include "screens/general/UI_EquipSellPanelBase.h"

namespace screens {

/// Sells every unworn piece of the ticked qualities. The ticks stay from one opening to the next.
class UI_EquipSellPanel : public UI_EquipSellPanelBase, public frame::Panel {
public:
    void RegistListeners(bool isRegist) override;

private:
    /// False for a quality that has no toggle.
    [[nodiscard]] bool IsTicked(int quality) const;
    void AlertSureChoose();
    void SureSell();
};

/// Tells the message feed of a sale.
void ReportSale(int pieces, std::int64_t coins);

}  // namespace screens
