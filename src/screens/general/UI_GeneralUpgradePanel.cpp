/*
 * Previews a general's next level and buys it. Opening the panel draws the present figures, the
 * next ones and the price; a successful purchase draws them all again for the same general, so the
 * panel can stay open for one level after another.
 */
#include "screens/general/UI_GeneralUpgradePanel.h"

#include "data/TextUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/values/GeneralVo.h"
#include "shell/common/TroopFigures.h"
#include "shell/common/UI_ComGeneralRender.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "tables/DicManager.h"

namespace screens {

using data::TextUtl::GetAdd;
using shell::TroopFigures;

void UI_GeneralUpgradePanel::InitPanel(const std::any& args) {
    // Has to be in place before ShowUpgradePreview sets the item count.
    list_Cost->itemRenderer = {this, &UI_GeneralUpgradePanel::UpdateCostRender};
    generalVo = ArgumentAs<data::GeneralPtr>(args);
    ShowUpgradePreview();
}

void UI_GeneralUpgradePanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_GeneralUpgradePanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_GeneralUpgradePanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Upgrade->onClick, this, &UI_GeneralUpgradePanel::UpgradeGeneral);
}

void UI_GeneralUpgradePanel::ShowUpgradePreview() {
    generalRender->UpdateGeneralRender(generalVo);
    // Without a general the figures and the price are left alone, and UpgradeGeneral likewise does
    // nothing.
    if (!generalVo) return;
    const auto now = TroopFigures::Bare(*generalVo, *generalVo->generalLevelDicVo);
    txt_Lv->SetText(GetAdd(generalVo->level));
    txt_Num1->SetText(GetAdd(now.troops));
    txt_Hp1->SetText(std::to_string(now.hp));
    txt_Attack1->SetText(std::to_string(now.attack));
    ShowNextLevel();
    // Kept as a member because the cells read it by index, and replaced before the count is set so
    // that the two agree.
    upgradeItemVos = generalVo->UpgradeCost();
    list_Cost->SetItemCount(upgradeItemVos.size());
}

void UI_GeneralUpgradePanel::ShowNextLevel() {
    const int level = generalVo->level + 1;
    const auto* row =
        tables::DicManager::Inst().GeneralLevelDicTable().GetGenralLevelDicByIdAnLevel(generalVo->generalId, level);
    c_Top->SetPage(row != nullptr ? 0 : 1);
    // At level 30 the lookup is for 31. If there is no such row he is at the top, and the second
    // column is blanked so that it does not keep the figures from before the last upgrade.
    if (row == nullptr) {
        for (auto* text : {txt_PreLv, txt_Num2, txt_Hp2, txt_Attack2}) text->SetText("");
        return;
    }
    // The same calculation as for the present level, differing only in the level row passed in.
    const auto next = TroopFigures::Bare(*generalVo, *row);
    txt_PreLv->SetText(GetAdd(level));
    txt_Num2->SetText(GetAdd(next.troops));
    txt_Hp2->SetText(std::to_string(next.hp));
    txt_Attack2->SetText(std::to_string(next.attack));
}

void UI_GeneralUpgradePanel::UpdateCostRender(int index, engine::ui::Object& item) {
    item.Cast<shell::UI_ComItemCostRender>().UpdateCost(upgradeItemVos[index]);
}

void UI_GeneralUpgradePanel::UpgradeGeneral() {
    if (!generalVo || !data::GeneralDataProxy::Inst().UpgradeGeneral(generalVo, true)) return;
    ShowUpgradePreview();
    PlayUpgradeEffect(*btn_Upgrade);
}

}  // namespace screens
