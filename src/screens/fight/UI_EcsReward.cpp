/*
 * Fills the reward label according to which alternative the variant holds; any other alternative
 * leaves the icon and text as they were.
 */
#include "screens/fight/UI_EcsReward.h"

#include "data/values/ItemVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/EquipDicTable.h"

namespace screens::fight {

void UI_EcsReward::ShowReward(const data::Reward& reward) {
    if (const auto* item = std::get_if<data::ItemPtr>(&reward)) {
        shell::RenderUtl::ShowPicture(*img_Icon, (*item)->HasRow() ? (*item)->dicVo->Icon : "");
        // The insert position is the length of the name, so the description must begin with it.
        txt_Reward->SetText((*item)->GetSimpleDesc().insert((*item)->Name().size(), " "));  // Not "Coinsx25".
    } else if (const auto* equip = std::get_if<const tables::EquipDicVo*>(&reward)) {
        shell::RenderUtl::ShowPicture(*img_Icon, (*equip)->Icon);
        txt_Reward->SetText((*equip)->Name);
    }
}

}  // namespace screens::fight
