/*
 * Shows one technology as a node of the tree: its name, icon, level and whether the next level is
 * within reach. UpdateTechnologyInfo does the full refresh and leaves behind canStudy and the
 * unlock row, which ShowReach and CheckUpdate rely on for cheaper updates.
 */
#include "screens/technology/UI_EcsTechnologyRender.h"

#include "data/ItemUtl.h"
#include "data/TextUtl.h"
#include "data/proxies/ItemDataProxy.h"
#include "screens/technology/StudyProgress.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"
#include "tables/TechnologyDicTable.h"

namespace screens::technology {

namespace {
// Page numbers of c_State; page 1 is not set here.
enum Page { kStudying = 0, kComplete = 2 };
enum Reach { kLocked, kOpen, kPayable };
}  // namespace

void UI_EcsTechnologyRender::UpdateTechnologyInfo() {
    // "t_608001" is cut after the underscore and gives 608001. A name without an underscore is
    // parsed from its start, and std::stoi throws if no number is found there.
    technologyId = static_cast<tables::TechnologyId>(std::stoi(Name().substr(Name().find('_') + 1)));
    const std::optional<StudyProgress> progress = StudyProgress::Of(technologyId);
    if (!progress) return;
    technologyUnlockDicVo = progress->next != nullptr ? progress->next : progress->studied;

    if (const auto* row = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(technologyId)) {
        txt_Name->SetText(row->Name);
        shell::RenderUtl::ShowPicture(*img_Icon, row->Icon);
    }
    if (progress->next == nullptr) {
        canStudy = false;
        c_State->SetPage(kComplete);
        // ShowReach reads both canStudy and the page of c_State, so it must come after them.
        ShowReach();
        txt_Lv->SetText(data::TextUtl::GetLv(progress->studied->TechLv));
        return;
    }
    // The level reached is one below the next: 0 before the first study, 2 when level 3 is next.
    txt_Lv->SetText(data::TextUtl::GetLv(progress->next->TechLv - 1));
    canStudy = !progress->LacksLevel() && !progress->LacksTechnology();
    c_State->SetPage(kStudying);
    SetGrayed(!canStudy);
    ShowReach();
}

void UI_EcsTechnologyRender::ShowReach() {
    if (!canStudy) {
        // A finished node is marked open, not locked, although nothing is left to study.
        c_Reach->SetPage(c_State->Page() == kComplete ? kOpen : kLocked);
        return;
    }
    const data::ItemList cost = data::ItemUtl::ParseIteamBeans(technologyUnlockDicVo->Cost);
    c_Reach->SetPage(data::ItemDataProxy::Inst().HasEnoughItems(cost, false) ? kPayable : kOpen);
}

void UI_EcsTechnologyRender::CheckUpdate(tables::TechnologyId unlocked) {
    const tables::TechnologyUnlockDicVo* row = technologyUnlockDicVo;
    // The row is null before the first successful update. For an unfinished node PreTechId belongs
    // to the next level, so unlocking that technology may open this one.
    if (row != nullptr && (row->TechId == unlocked || row->PreTechId == unlocked)) UpdateTechnologyInfo();
}

}  // namespace screens::technology
