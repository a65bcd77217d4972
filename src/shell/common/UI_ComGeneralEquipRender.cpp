/*
 * Draws the piece that a general wears in a slot and keeps it, so that ShowUpgradeImg can later
 * weigh its cost against the bag.
 */
#include "shell/common/UI_ComGeneralEquipRender.h"

#include "data/proxies/ItemDataProxy.h"
#include "data/values/EquipVo.h"
#include "data/values/GeneralVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComGeneralEquipRender::ShowEquipById(int slot, const data::GeneralPtr& generalVo) {
    img_Upgrade->SetVisible(false);
    index = slot;
    equipVo = generalVo ? generalVo->GetEquipByIndex(slot) : nullptr;
    c_Slot->SetPage(slot);
    c_State->SetPage(equipVo ? 1 : 0);
    // No general and no piece end alike here; the quality, picture and intensity of the previous
    // piece stay set.
    if (!equipVo) return;
    RenderUtl::ShowQuality(*c_Quality, equipVo->dicVo->Quality);
    RenderUtl::ShowPicture(*img_Icon, equipVo->dicVo->Icon);
    txt_Intensity->SetText(RenderUtl::GetIntensityText(equipVo->intensity));
}

void UI_ComGeneralEquipRender::ShowUpgradeImg() {
    // An empty slot keeps its mark hidden, as ShowEquipById left it.
    if (equipVo) img_Upgrade->SetVisible(data::ItemDataProxy::Inst().HasEnoughItems(equipVo->UpgradeCost(), false));
}

}  // namespace shell
