/*
 * Draws a reward by the type it holds: std::visit picks the matching Fill, and each Fill ends up
 * in FillCard for the shared parts.
 */
#include "shell/common/UI_ComRewardRender.h"

#include "data/TextUtl.h"
#include "data/values/EquipVo.h"
#include "data/values/GeneralVo.h"
#include "data/values/ItemVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComRewardRender::ShowReward(const data::Reward& reward) {
    // Count and badge are turned off first, since a Fill only turns on its own: a general shown
    // after an item would otherwise keep the count.
    c_State->SetPage(0);
    comUnitType->SetVisible(false);
    std::visit(
        [this](const auto& record) {
            // Every kind in the variant needs a Fill overload, or this does not compile.
            if (record) Fill(*record);
        },
        reward);
}

void UI_ComRewardRender::Fill(const data::GeneralVo& general) {
    const tables::GeneralDicVo& row = *general.generalDicVo;
    FillCard(row.HeadIcon, row.Name, row.Quality, /*isPortrait=*/true);
    comUnitType->SetVisible(true);
    comUnitType->ShowUnitType(row.UnitType);
}

void UI_ComRewardRender::Fill(const data::ItemVo& item) {
    FillCard(item.dicVo->Icon, item.dicVo->Name, item.dicVo->Quality);
    img_Num->SetText(data::TextUtl::GetX(item.num));
    c_State->SetPage(1);
}

void UI_ComRewardRender::Fill(const data::EquipVo& equip) {
    // A piece of equipment is drawn from its table row alone, so both forms look the same.
    Fill(*equip.dicVo);
}

void UI_ComRewardRender::Fill(const tables::EquipDicVo& row) {
    FillCard(row.Icon, row.Name, row.Quality);
}

void UI_ComRewardRender::FillCard(std::string_view picture, std::string_view name, int quality, bool isPortrait) {
    RenderUtl::ShowPicture(*img_Head, picture);
    RenderUtl::ShowQuality(*c_Quality, quality);
    txt_Name->SetText(name);
    c_Picture->SetPage(isPortrait ? 1 : 0);
}

}  // namespace shell
