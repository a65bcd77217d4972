/*
 * Shows one technology in detail and lets the player pay for its next level. InitPanel sets the
 * technology, and UpdateInfo rebuilds the panel from a fresh StudyProgress, with ShowConditions
 * deciding whether studying is allowed. StudyTechnology acts on the canStudy flag and the next row
 * left by that update, then updates again so that the following level appears.
 */
#include "screens/technology/UI_TechnologyStudyPanel.h"

#include "data/ItemUtl.h"
#include "data/SoundUtl.h"
#include "data/TextUtl.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "frame/Names.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"
#include "tables/TechnologyDicTable.h"
#include "tables/TechnologyLevelDicTable.h"

namespace screens::technology {

using data::TextUtl::GetLv;
using tables::DicManager;
using tables::TechnologyLevelDicVo;

namespace {

// Page numbers of c_State in this panel; they differ from those of the tree node, where 0 is
// studying and 1 is unused.
enum Page { kReady, kLocked, kComplete };

constexpr auto kNeedsTechnology = tables::LanID::ID_1000046;
constexpr auto kNeedsLevel = tables::LanID::ID_1000047;

const tables::TechnologyDicVo* RowOf(tables::TechnologyId id) {
    return DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(id);
}

// Passes null through, so that either row of a StudyProgress can be given without a check.
const TechnologyLevelDicVo* LevelRowOf(const tables::TechnologyUnlockDicVo* unlock) {
    if (unlock == nullptr) return nullptr;
    return DicManager::Inst().TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(unlock->TechId,
                                                                                            unlock->TechLv);
}

// A null row shows level 0 and an empty effect.
void ShowLevel(const TechnologyLevelDicVo* row, engine::ui::Object& level, engine::ui::Object& effect) {
    level.SetText(GetLv(row != nullptr ? row->Level : 0));
    effect.SetText(row != nullptr ? row->Desc : "");
}

}  // namespace

void UI_TechnologyStudyPanel::InitPanel(const std::any& args) {
    // Throws std::bad_any_cast if the panel is shown with anything but a TechnologyId.
    technologyId = std::any_cast<tables::TechnologyId>(args);
    UpdateInfo();
}

void UI_TechnologyStudyPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Close->onClick, this, &IContainer::HideAndRemoveFromParent);
    RegistListener(isRegist, img_Mask->onClick, this, &IContainer::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Study->onClick, this, &UI_TechnologyStudyPanel::StudyTechnology);
}

void UI_TechnologyStudyPanel::UpdateInfo() {
    // Cleared first because the early returns below, for an unknown technology or one with no next
    // level, must leave studying blocked.
    canStudy = false;
    const std::optional<StudyProgress> progress = StudyProgress::Of(technologyId);
    if (!progress) return;
    nextTechnologyUnlockDicVo = progress->next;

    if (const tables::TechnologyDicVo* row = RowOf(technologyId)) {
        txt_Name->SetText(row->Name);
        shell::RenderUtl::ShowPicture(*img_Icon, row->Icon);
    }
    txt_Lv->SetText(GetLv(progress->studied != nullptr ? progress->studied->TechLv : 0));

    const TechnologyLevelDicVo* current = LevelRowOf(progress->studied);
    const TechnologyLevelDicVo* next = LevelRowOf(progress->next);
    // Page 1 is for a comparison of two levels, page 0 for a single one.
    c_Num->SetPage(current != nullptr && next != nullptr ? 1 : 0);
    // The first slot falls back to the next level when none is studied. With level 2 of 3 studied
    // the slots hold 2 and 3; with none studied both hold 1, on page 0; with all studied the first
    // holds 3 and the second is blank at level 0.
    ShowLevel(current != nullptr ? current : next, *txt_Lv1, *txt_Effect1);
    ShowLevel(next, *txt_Lv2, *txt_Effect2);
    if (next == nullptr) {
        c_State->SetPage(kComplete);
        return;
    }

    // A level row was found for progress.next, so it is not null here, as the conditions require.
    ShowConditions(*progress);
    const data::ItemList cost = data::ItemUtl::ParseIteamBeans(progress->next->Cost);
    list_Cost->SetItemCount(cost.size());
    for (int i = 0; i < std::ssize(cost); ++i) list_Cost->ItemAt<shell::UI_ComItemCostRender>(i).UpdateCost(cost[i]);
}

// Sets canStudy from the two conditions alone. Whether the player can afford the cost is left to
// the payment.
void UI_TechnologyStudyPanel::ShowConditions(const StudyProgress& progress) {
    using tables::LanguageUtl::GetL;
    std::string unmet;
    if (progress.LacksTechnology()) {
        const tables::TechnologyDicVo* needed = RowOf(progress.next->PreTechId);
        // The line break separates this from the level condition, so that both can be listed when
        // both are unmet.
        unmet = GetL(kNeedsTechnology, needed != nullptr ? needed->Name : "", progress.next->PreTechLv) + "\n";
    }
    if (progress.LacksLevel()) unmet += GetL(kNeedsLevel, progress.next->LevelId);

    canStudy = !progress.LacksTechnology() && !progress.LacksLevel();
    c_State->SetPage(canStudy ? kReady : kLocked);
    txt_PreName->SetText(unmet);
}

void UI_TechnologyStudyPanel::StudyTechnology() {
    // Also guards the dereference below, since canStudy is true only while the next row is set.
    if (!canStudy) return;
    const tables::TechnologyUnlockDicVo& next = *nextTechnologyUnlockDicVo;
    // The unlock depends on the payment going through. The cost is parsed from the same row that
    // is unlocked, so price and level belong together.
    if (data::ItemDataProxy::Inst().TryPayItems(data::ItemUtl::ParseIteamBeans(next.Cost), true)) {
        data::TechnologyDataProxy::Inst().UnlockTechnology(next.TechId, next.TechLv);
        data::SoundUtl::Inst().PlayEffect(frame::SoundName::BuildSuc);
        t_Studied->Play();
    }
    // Runs after a failed payment too, which simply shows the same level again.
    UpdateInfo();
}

}  // namespace screens::technology
