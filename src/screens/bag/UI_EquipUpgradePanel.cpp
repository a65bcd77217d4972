/*
 * Previews the next intensity of one piece and carries out the upgrade. InitPanel takes the piece
 * from the arguments and draws the preview, which also finds the cost rows. A successful upgrade
 * redraws the same preview and then tells the rest of the program by a notice.
 */
#include "screens/bag/UI_EquipUpgradePanel.h"

#include "data/TextUtl.h"
#include "data/proxies/EquipDataProxy.h"
#include "shell/common/UI_ComEquipRender.h"
#include "shell/common/UI_ComItemBar.h"
#include "shell/common/UI_ComItemCostRender.h"

namespace screens {

using tables::GeneralPropType;

void UI_EquipUpgradePanel::InitPanel(const std::any& args) {
    itemBar_2->ShowItemInfo(tables::ItemID::COIN);
    // Set before ShowUpgradePreview gives the list its count, so that the rows have a renderer to
    // fill them.
    list_Cost->itemRenderer = {this, &UI_EquipUpgradePanel::UpdateCostRender};
    equipVo = ArgumentAs<data::EquipPtr>(args);
    ShowUpgradePreview();
}

void UI_EquipUpgradePanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_EquipUpgradePanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_EquipUpgradePanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Upgrade->onClick, this, &UI_EquipUpgradePanel::UpgradeEquip);
}

void UI_EquipUpgradePanel::ShowUpgradePreview() {
    equipRender->UpdateEquipRender(equipVo);
    // The equipment picture is updated even for a null piece; the texts and the cost list are then
    // left alone.
    if (!equipVo) return;
    const int now = equipVo->GetIntensityPropAddValue();
    const int next = equipVo->GetNextIntensityPropAddValue();
    txt_Name->SetText(equipVo->dicVo->Name);
    txt_Lv->SetText(data::TextUtl::GetAdd(now));
    txt_PreLv->SetText(data::TextUtl::GetAdd(next));

    // Both columns share one base and differ only in the added value: with 10 now and 20 next, the
    // same base is shown once with 10 and once with 20.
    const auto showProp = [&](GeneralPropType type, Object* nowText, Object* nextText) {
        const int base = equipVo->GetEquipBasePropAddValue(type);
        nowText->SetText(data::TextUtl::GetPropAdd(base, now));
        nextText->SetText(data::TextUtl::GetPropAdd(base, next));
    };
    showProp(GeneralPropType::COMMAND, txt_Command, txt_PreCommand);
    showProp(GeneralPropType::FORCE, txt_Force, txt_PreForce);
    showProp(GeneralPropType::INTELLIGENCE, txt_Intelligence, txt_PreIntelligence);

    // Stored before the count is set, since UpdateCostRender indexes this list.
    upgradeItemVos = equipVo->UpgradeCost();
    list_Cost->SetItemCount(upgradeItemVos.size());
}

void UI_EquipUpgradePanel::UpdateCostRender(int index, engine::ui::Object& item) {
    item.Cast<shell::UI_ComItemCostRender>().UpdateCost(upgradeItemVos[index]);
}

void UI_EquipUpgradePanel::UpgradeEquip() {
    // A refused upgrade leaves the panel as it is and sends no notice.
    if (!equipVo || !data::EquipDataProxy::Inst().UpgradeEquip(equipVo, true)) return;
    ShowUpgradePreview();
    SendNotice(frame::NoticeEvent::BAG_EQUIP_UPGRADE_SUCCESS, equipVo);
    PlayUpgradeEffect(*btn_Upgrade);
}

}  // namespace screens
