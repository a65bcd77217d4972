#include "screens/fight/UI_EcsReward.h"

#include "data/values/ItemVo.h"
#include "frame/assets/ResUtl.h"
#include "tables/EquipDicTable.h"

namespace screens::fight {

using frame::ResUtl::GetCommonUrl;

void UI_EcsReward::ShowReward(const data::Reward& reward) {
    if (const auto* item = std::get_if<data::ItemPtr>(&reward)) {
        img_Icon->SetUrl((*item)->HasRow() ? GetCommonUrl((*item)->dicVo->Icon) : "");
        txt_Reward->SetText((*item)->GetSimpleDesc());
    } else if (const auto* equip = std::get_if<const tables::EquipDicVo*>(&reward)) {
        img_Icon->SetUrl(GetCommonUrl((*equip)->Icon));
        txt_Reward->SetText((*equip)->Name);
    }
}

}  // namespace screens::fight
