/*
 * Fills one bag cell from a record: a piece shows its intensity and perhaps an upgrade mark, a
 * stack its count, and an empty record neither. UpdateInfo keeps the record and the upgrade cost,
 * and CheckUpgradeItemIsEnough later weighs that kept cost against the items owned, so a changed
 * piece needs UpdateInfo again.
 */
#include "screens/bag/UI_BagRender.h"

#include "data/TextUtl.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/EquipVo.h"
#include "shell/common/RenderUtl.h"

namespace screens {

data::EquipPtr PieceOf(const BagRecord& record) {
    const auto* piece = std::get_if<data::EquipPtr>(&record);
    return piece != nullptr ? *piece : nullptr;
}

void UI_BagRender::UpdateInfo(const BagRecord& record) {
    bagData = record;
    // Both texts and the mark are cleared first because each branch sets only its own; a stack
    // turned into a piece would otherwise keep its count.
    txt_Num->SetText("");
    txt_Intensity->SetText("");
    img_Upgrade->SetVisible(false);
    // A null piece fails this test as a stack does, matches no stack below, and so ends as an
    // empty cell.
    if (const data::EquipPtr piece = PieceOf(bagData)) {
        ShowPicture(piece->dicVo->Icon, piece->dicVo->Quality);
        txt_Intensity->SetText(shell::RenderUtl::GetIntensityText(piece->intensity));
        upgradeItemVos = piece->UpgradeCost();
        CheckUpgradeItemIsEnough();
    } else if (const auto* stack = std::get_if<data::ItemPtr>(&bagData)) {
        ShowPicture((*stack)->dicVo->Icon, (*stack)->dicVo->Quality);
        txt_Num->SetText(data::TextUtl::GetX((*stack)->num));
    } else {
        img_Icon->SetVisible(false);
        c_Quality->SetPage(0);
    }
}

void UI_BagRender::ShowPicture(std::string_view icon, int quality) {
    shell::RenderUtl::ShowPicture(*img_Icon, icon);
    shell::RenderUtl::ShowQuality(*c_Quality, quality);
    img_Icon->SetVisible(true);
    ShowSelect(false);
}

void UI_BagRender::CheckUpgradeItemIsEnough() {
    if (PieceOf(bagData)) img_Upgrade->SetVisible(data::ItemDataProxy::Inst().HasEnoughItems(upgradeItemVos, false));
}

void UI_BagRender::ShowSelect(bool isShow) {
    img_Select->SetVisible(isShow);
    c_Chosen->SetPage(isShow ? 1 : 0);
}

}  // namespace screens
