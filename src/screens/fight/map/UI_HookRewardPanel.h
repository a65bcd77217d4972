#pragma once

#include "data/values/Fwd.h"
#include "frame/panels/Panel.h"
#include "screens/fight/UI_HookRewardPanelBase.h"

namespace screens::fight {

/// What an idle team has brought back. It is already in the bag.
class UI_HookRewardPanel : public UI_HookRewardPanelBase, public frame::Panel {
public:
    data::ItemList rewardItemVos;
    data::EquipList rewardEquipVos;

    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

    void ShowReward(data::ItemList items, data::EquipList equips);

private:
    void UpdateItem(int index, engine::ui::Object& item);
    void UpdateEquip(int index, engine::ui::Object& item);
};

}  // namespace screens::fight
