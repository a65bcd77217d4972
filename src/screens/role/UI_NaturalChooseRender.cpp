/*
 * Draws one talent of the list and works out the price of its next level. The panel hands over a
 * table row through UpdateTechnology, and UpdateInfo combines it with the level the player owns,
 * which is looked up afresh on each call. Study then passes the same table row to the panel's
 * callback, so a row must have been set before a click.
 */
#include "screens/role/UI_NaturalChooseRender.h"

#include "data/TextUtl.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/values/TechnologyVo.h"
#include "tables/LanguageUtl.h"
#include "tables/TechnologyDicTable.h"

namespace screens {

using data::PlayerDataProxy;
using tables::LanguageUtl::GetL;

namespace {

constexpr int kOpenPage = 0;
constexpr int kHighestPage = 1;
constexpr int kLockedPage = 2;

constexpr auto kCostText = tables::LanID::ID_1000031;
constexpr auto kUnlockText = tables::LanID::ID_1000034;

// A talent that the player does not have yet counts as level 0.
int OwnedLevel(const tables::TechnologyDicVo& talent) {
    const data::TechnologyPtr owned = PlayerDataProxy::Inst().GetTechnologyVoById(talent.Id);
    return owned ? owned->lv : 0;
}

}  // namespace

// With StudyCost 2, StudyCostAdd 1 and three levels owned, the next costs 2 + 3 * 1 = 5.
int UI_NaturalChooseRender::NextCost(const tables::TechnologyDicVo& talent) {
    return talent.StudyCost + OwnedLevel(talent) * talent.StudyCostAdd;
}

void UI_NaturalChooseRender::OnConstructed() {
    btn_Study->onClick.Add({this, &UI_NaturalChooseRender::Study});
}

void UI_NaturalChooseRender::UpdateTechnology(const tables::TechnologyDicVo& talent) {
    technologyDicVo = &talent;
    UpdateInfo();
}

void UI_NaturalChooseRender::UpdateInfo() {
    const tables::TechnologyDicVo& talent = *technologyDicVo;
    const int owned = OwnedLevel(talent);
    // A MaxLv of 0 or less means that the talent has no highest level.
    const bool isHighest = talent.MaxLv > 0 && owned >= talent.MaxLv;
    // Compared with TotalNatural(), not with the Natural() that the panel shows and spends from.
    const bool isUnlocked = talent.UnlockValue <= 0 || PlayerDataProxy::Inst().TotalNatural() >= talent.UnlockValue;
    const int shownLevel = isHighest ? owned : owned + 1;

    if (isHighest) {
        c_State->SetPage(kHighestPage);
    } else {
        c_State->SetPage(isUnlocked ? kOpenPage : kLockedPage);
        txt_Unlock->SetText(GetL(kUnlockText, talent.UnlockValue));
    }
    txt_Name->SetText(talent.Name);
    txt_Lv->SetText(data::TextUtl::GetLv(shownLevel));
    // Level 1 has the bare BaseValue, hence the - 1. With BaseValue 10, LvAdd 5 and two levels
    // owned, level 3 is shown with 10 + 5 * 2 = 20.
    txt_Desc->SetText(GetL(talent.EffectTips, talent.BaseValue + talent.LvAdd * (shownLevel - 1)));
    txt_Cost->SetText(GetL(kCostText, NextCost(talent)));
}

}  // namespace screens
