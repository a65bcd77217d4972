/*
 * Shows a piece of equipment or an empty cell, and reports clicks together with the piece.
 * `UpdateEquipRender` comes first, since the upgrade mark and the click both use what it stores.
 */
#include "shell/common/UI_ComEquipRender.h"

#include "data/proxies/ItemDataProxy.h"
#include "data/values/EquipVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComEquipRender::UpdateEquipRender(const data::EquipPtr& equip) {
    equipVo = equip;
    c_State->SetPage(equipVo ? 0 : 1);
    if (equipVo) {
        RenderUtl::ShowQuality(*c_Quality, equipVo->dicVo->Quality);
        RenderUtl::ShowPicture(*img_Icon, equipVo->dicVo->Icon);
        txt_Intensity->SetText(RenderUtl::GetIntensityText(equipVo->intensity));
    } else {
        // Keeps a reused cell from showing the quality of its last piece.
        c_Quality->SetPage(0);
    }
    // Hidden on every update, so `ShowUpgradeImg` has to be called again afterwards.
    img_Upgrade->SetVisible(false);
    onClick.Add({this, &UI_ComEquipRender::OnRenderClick});
}

void UI_ComEquipRender::ShowSelectImg(bool isShow) {
    img_Select->SetVisible(isShow);
    c_Chosen->SetPage(isShow ? 1 : 0);
}

void UI_ComEquipRender::ShowUpgradeImg() {
    // An empty cell has no cost to check, and its mark stays as it is.
    if (equipVo) img_Upgrade->SetVisible(data::ItemDataProxy::Inst().HasEnoughItems(equipVo->UpgradeCost(), false));
}

// Subscribers get a copy: one of them may fill the cell with another piece.
void UI_ComEquipRender::OnRenderClick() {
    onRenderClick(data::EquipPtr(equipVo));
}

}  // namespace shell
