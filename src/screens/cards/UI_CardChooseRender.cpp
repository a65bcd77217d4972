/*
 * Draws one card on offer, either a technology or a general joining. The technology side describes
 * the level the player would reach, one above the level held, and not the present one. The card is
 * copied into the cell, where the choice panel reads it back when the cell is selected.
 */
#include "screens/cards/UI_CardChooseRender.h"

#include "data/TextUtl.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComUnitType.h"
#include "tables/DicManager.h"
#include "tables/GeneralDicTable.h"
#include "tables/LanguageUtl.h"
#include "tables/TechnologyDicTable.h"
#include "tables/TechnologyLevelDicTable.h"

namespace screens {

using tables::LanguageUtl::GetL;

namespace {

constexpr auto kGeneralJoins = tables::LanID::ID_5030003;
constexpr int kAllTroops = 11;

tables::UnitType BadgeOf(int effectTarget) {
    // Targets 1 to 4 and 11 keep their own number as the badge; another value, such as 7, falls
    // back to 1.
    const bool hasBadge = (effectTarget >= 1 && effectTarget <= 4) || effectTarget == kAllTroops;
    return static_cast<tables::UnitType>(hasBadge ? effectTarget : 1);
}

}  // namespace

void UI_CardChooseRender::UpdateTechnology(const data::CardVo& card) {
    cardVo = card;
    // Each branch dereferences only its own row pointer, so the other may be null, as it is for
    // technology cards from the choice panel.
    card.cardType == data::CardType::Technology ? ShowTechnologyInfo() : ShowGeneralInfo();
}

void UI_CardChooseRender::ShowTechnologyInfo() {
    const tables::TechnologyDicVo& row = *cardVo.technologyDicVo;
    const data::TechnologyPtr held = data::TechnologyDataProxy::Inst().GetTechnologyVoById(row.Id);
    // A technology not yet held counts as level 0, so its card shows level 1.
    const int level = held ? held->lv : 0;

    if (row.TechType == tables::TechnologyType::DanJu) {
        const auto& levels = tables::DicManager::Inst().TechnologyLevelDicTable();
        const tables::TechnologyLevelDicVo* next = levels.GetTechnologyLevelDicVoByIdAndLevel(row.Id, level + 1);
        // No row for the next level leaves the description empty.
        txt_Desc->SetText(next != nullptr ? next->Desc : "");
        comUnitType->ShowUnitType(BadgeOf(row.EffectTarget));
    } else {
        // The value at the next level: with a base of 10 and 5 per level, a technology held at 2
        // shows 10 + 2 * 5 = 20 for level 3.
        txt_Desc->SetText(GetL(row.EffectTips, row.BaseValue + level * row.LvAdd));
    }
    txt_Name->SetText(row.Name);
    txt_Lv->SetText(data::TextUtl::GetLv(level + 1));
    shell::RenderUtl::ShowPicture(*img_Icon, row.Icon);
}

void UI_CardChooseRender::ShowGeneralInfo() {
    const tables::GeneralDicVo& row = *cardVo.generalDicVo;
    txt_Desc->SetText(GetL(kGeneralJoins, row.Name));
    txt_Name->SetText(row.Name);
    txt_Lv->SetText("");
    shell::RenderUtl::ShowPicture(*img_Icon, row.HeadIcon);
}

}  // namespace screens
