/*
 * Offers a general's next skill and has it studied. ShowSkillStudyInfo finds the offer, keeps it
 * with its costs and picks the page; the cost cells and the study button then work from what was
 * kept. After a successful study it runs again, which moves the pane on to the next offer or to
 * the page for none left.
 */
#include "screens/general/UI_GeneralSkillRender.h"

#include "data/ItemUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/values/GeneralVo.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"

namespace screens {

using tables::DicManager;

namespace {

constexpr auto kOpensAtLevel = tables::LanID::ID_1000050;

/// The first level row whose first skill the general lacks, or has at a lower level.
const tables::GeneralLevelDicVo* NextOffer(const data::GeneralVo& general) {
    for (const auto* row : DicManager::Inst().GeneralLevelDicTable().GetGeneralLevelDicVos(general.generalId)) {
        if (row->Skills.empty()) continue;
        const tables::GeneralSkillRatio& skill = row->Skills.front();
        const data::GeneralSkillPtr learned = general.GetSkillVo(skill.TechnologyId);
        // With a skill learned at level 1, a row offering level 1 is passed over and one offering
        // level 2 is returned.
        if (!learned || learned->level < skill.Level) return row;
    }
    return nullptr;
}

}  // namespace

void UI_GeneralSkillRender::InitPanel(const std::any& /*args*/) {
    list_Cost->itemRenderer = {this, &UI_GeneralSkillRender::UpdateCostRender};
}

void UI_GeneralSkillRender::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Study->onClick, this, &UI_GeneralSkillRender::StudyGeneralSkill);
}

// The general must not be null, as he is dereferenced at once.
void UI_GeneralSkillRender::ShowSkillStudyInfo(const data::GeneralPtr& general) {
    generalVo = general;
    // Cleared before the search, so that when nothing is left to learn a click on the study button
    // finds null and does nothing.
    prepareStudySkill = nullptr;
    studyCosts.clear();
    const tables::GeneralLevelDicVo* offer = NextOffer(*generalVo);
    if (offer == nullptr) {
        c_State->SetPage(kAllLearned);
        return;
    }
    prepareStudySkill = &offer->Skills.front();
    // Stored before the item count is set, because UpdateCostRender reads the costs by index.
    studyCosts = data::ItemUtl::ParseIteamBeans(offer->SkillCosts);

    const auto& tables = DicManager::Inst();
    const tables::TechnologyId skillId = prepareStudySkill->TechnologyId;
    const auto* skill = tables.TechnologyDicTable().GetTechnologyDicVoById(skillId);
    const auto* effect =
        tables.TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(skillId, prepareStudySkill->Level);
    if (skill != nullptr) {
        shell::RenderUtl::ShowPicture(*img_Icon, skill->Icon);
        txt_SkillName->SetText(skill->Name);
    }
    txt_Effect->SetText(effect != nullptr ? effect->Desc : "");
    list_Cost->SetItemCount(studyCosts.size());

    // An offer at level 20 is locked for a general at 19 and ready at 20. Skill and costs are
    // drawn in both cases; only the locked page needs the level text.
    const bool isReady = generalVo->level >= offer->Level;
    c_State->SetPage(isReady ? kReady : kLocked);
    if (!isReady) txt_Unlock->SetText(tables::LanguageUtl::GetL(kOpensAtLevel, offer->Level));
}

void UI_GeneralSkillRender::UpdateCostRender(int index, engine::ui::Object& item) {
    item.Cast<shell::UI_ComItemCostRender>().UpdateCost(studyCosts[index]);
}

void UI_GeneralSkillRender::StudyGeneralSkill() {
    if (prepareStudySkill == nullptr) return;
    // A copy of the costs, since paying them redraws this pane.
    if (data::GeneralDataProxy::Inst().GeneralStudySkill(generalVo, prepareStudySkill->TechnologyId,
                                                         prepareStudySkill->Level, data::ItemList(studyCosts))) {
        ShowSkillStudyInfo(generalVo);
    }
}

}  // namespace screens
