#include "screens/technology/UI_EcsTechnologyRender.h"

#include "data/TextUtl.h"
#include "screens/technology/StudyProgress.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"
#include "tables/TechnologyDicTable.h"

namespace screens::technology {

namespace {
enum Page { kStudying = 0, kComplete = 2 };
}

void UI_EcsTechnologyRender::UpdateTechnologyInfo() {
    technologyId = static_cast<tables::TechnologyId>(std::stoi(Name().substr(Name().find('_') + 1)));
    const std::optional<StudyProgress> progress = StudyProgress::Of(technologyId);
    if (!progress) return;
    technologyUnlockDicVo = progress->next != nullptr ? progress->next : progress->studied;

    if (const auto* row = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(technologyId)) {
        txt_Name->SetText(row->Name);
        shell::RenderUtl::ShowPicture(*img_Icon, row->Icon);
    }
    if (progress->next == nullptr) {
        c_State->SetPage(kComplete);
        txt_Lv->SetText(data::TextUtl::GetLv(progress->studied->TechLv));
        return;
    }
    txt_Lv->SetText(data::TextUtl::GetLv(progress->next->TechLv - 1));
    canStudy = !progress->LacksLevel() && !progress->LacksTechnology();
    c_State->SetPage(kStudying);
    SetGrayed(!canStudy);
}

void UI_EcsTechnologyRender::CheckUpdate(tables::TechnologyId unlocked) {
    const tables::TechnologyUnlockDicVo* row = technologyUnlockDicVo;
    if (row != nullptr && (row->TechId == unlocked || row->PreTechId == unlocked)) UpdateTechnologyInfo();
}

}  // namespace screens::technology
