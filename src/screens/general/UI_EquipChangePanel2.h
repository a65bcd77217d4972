#pragma once

#include "screens/general/EquipComparison.h"
#include "screens/general/UI_EquipChangePanel2Base.h"

namespace screens {

/// Compares a spare piece with the worn one, to wear it or to sell it. `Show` takes the `data::EquipPtr`.
class UI_EquipChangePanel2 : public EquipComparison<UI_EquipChangePanel2Base> {
public:
    void InitPanel(const std::any& args) override {
        selectEquipVo = ArgumentAs<data::EquipPtr>(args);
        ShowSelectEquipInfo();
    }

    void RegistListeners(bool isRegist) override {
        EquipComparison::RegistListeners(isRegist);
        RegistListener(isRegist, btn_Sell->onClick, this, &UI_EquipChangePanel2::SellEquip);
    }

private:
    void SellEquip() { Announce(frame::NoticeEvent::EQUIP_SELL); }
};

}  // namespace screens
