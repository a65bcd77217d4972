/*
 * Fills the item list and the equipment list of a reward pop-up, and picks its page of c_Rows by
 * the rows of equipment. The renderers set in InitPanel read the two member lists by index, so
 * ShowReward stores the data before it sets a count.
 */
#include "screens/fight/map/UI_HookRewardPanel.h"

#include <algorithm>
#include <utility>

#include "shell/common/UI_ComItemRewardRender.h"
#include "shell/common/UI_ComRewardRender.h"

namespace screens::fight {
namespace {

constexpr int kColumns = 4;  // Of equipment cards.

}  // namespace

void UI_HookRewardPanel::InitPanel(const std::any& /*args*/) {
    list_ItemReward->itemRenderer = {this, &UI_HookRewardPanel::UpdateItem};
    list_EquipReward->itemRenderer = {this, &UI_HookRewardPanel::UpdateEquip};
}

void UI_HookRewardPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Sure->onClick, this, &UI_HookRewardPanel::Hide);
}

void UI_HookRewardPanel::ShowReward(data::ItemList items, data::EquipList equips) {
    rewardItemVos = std::move(items);
    rewardEquipVos = std::move(equips);
    list_ItemReward->SetItemCount(rewardItemVos.size());
    list_EquipReward->SetItemCount(rewardEquipVos.size());
    list_EquipReward->ScrollToStart();
    // Rounds up to whole rows and stops at the last page: 5 cards give (5 + 4 - 1) / 4 = 2, and no
    // cards give page 0.
    c_Rows->SetPage(std::min((list_EquipReward->ItemCount() + kColumns - 1) / kColumns, c_Rows->PageCount() - 1));
}

void UI_HookRewardPanel::UpdateItem(int index, engine::ui::Object& item) {
    item.Cast<shell::UI_ComItemRewardRender>().UpdateReward(rewardItemVos[index]);
}

void UI_HookRewardPanel::UpdateEquip(int index, engine::ui::Object& item) {
    item.Cast<shell::UI_ComRewardRender>().ShowReward(rewardEquipVos[index]);
}

}  // namespace screens::fight
