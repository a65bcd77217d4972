/*
 * Pages through the rewards of a visit one at a time. ShowRewardInfo regroups the results, chooses
 * the controls for one reward or several and draws the first; PageHandler then moves pageIndex and
 * draws again. Startup sets the empty page and disables the arrows, so ShowRewardInfo has to be
 * called after it, or its work would be overwritten.
 */
#include "screens/general/UI_GeneralVisitResultPanel.h"

#include "data/SoundUtl.h"
#include "data/TextUtl.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/values/GeneralVo.h"
#include "data/values/ItemVo.h"
#include "frame/Names.h"
#include "shell/common/TroopFigures.h"
#include "shell/common/UI_ComRewardRender.h"
#include "tables/GeneralDicTable.h"
#include "tables/ItemDicTable.h"

namespace screens {

using data::GuideDataProxy;

namespace {

// Copies the rewards of one kind in their existing order. Called once per kind, it groups a mixed
// list: item, general, item becomes general, item, item.
template <class Kind>
void AppendAll(data::RewardList& to, const data::RewardList& from) {
    for (const data::Reward& reward : from) {
        if (std::holds_alternative<Kind>(reward)) to.push_back(reward);
    }
}

}  // namespace

void UI_GeneralVisitResultPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Get->onClick, this, &UI_GeneralVisitResultPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_OK->onClick, this, &UI_GeneralVisitResultPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, pageLeft->onClick, this, &UI_GeneralVisitResultPanel::PageHandler);
    RegistListener(isRegist, pageRight->onClick, this, &UI_GeneralVisitResultPanel::PageHandler);
}

void UI_GeneralVisitResultPanel::Startup() {
    c_Type->SetPage(kNothing);
    pageLeft->SetEnabled(false);
    pageRight->SetEnabled(false);
    PopupPanel::Startup();
}

void UI_GeneralVisitResultPanel::Reset() {
    auto& guide = GuideDataProxy::Inst();
    // Closing the panel completes the recruit step. At any other step the guide is left as it is,
    // so an ordinary visit does not move it.
    if (guide.CurrentGuideId() == GuideDataProxy::kRecruitStep) guide.NextGuide(GuideDataProxy::kStudyStep);
    PopupPanel::Reset();
}

void UI_GeneralVisitResultPanel::ShowRewardInfo(const data::RewardList& results) {
    pageIndex = 0;
    rewardList.clear();
    // The order of these three calls is the order of the pages. A reward of another kind would get
    // no page and not be counted.
    AppendAll<data::GeneralPtr>(rewardList, results);
    AppendAll<data::EquipPtr>(rewardList, results);
    AppendAll<data::ItemPtr>(rewardList, results);

    // A single reward needs only btn_Get; from two on, btn_OK and the page controls replace it. An
    // empty list also gets btn_Get, and nothing is drawn.
    const bool hasPages = rewardList.size() > 1;
    for (auto* button : {btn_OK, pageLeft, pageRight}) button->SetVisible(hasPages);
    txt_Page->SetVisible(hasPages);
    btn_Get->SetVisible(!hasPages);
    if (!rewardList.empty()) ShowInfo();
}

// Needs at least one reward and a valid pageIndex, which both callers check beforehand.
void UI_GeneralVisitResultPanel::ShowInfo() {
    const int count = static_cast<int>(rewardList.size());
    // With 3 rewards, index 0 enables only the right arrow, 1 both and 2 only the left. The text
    // counts from 1, so index 0 shows as page 1.
    pageLeft->SetEnabled(pageIndex != 0);
    pageRight->SetEnabled(pageIndex < count - 1);
    txt_Page->SetText(data::TextUtl::GetDivideAdd(pageIndex + 1, count));

    const data::Reward& reward = rewardList[pageIndex];
    if (const auto* general = std::get_if<data::GeneralPtr>(&reward)) ShowGeneral(**general);
    if (const auto* item = std::get_if<data::ItemPtr>(&reward)) ShowItem(**item);
    singleReward->ShowReward(reward);
}

void UI_GeneralVisitResultPanel::ShowGeneral(const data::GeneralVo& general) {
    const auto figures = shell::TroopFigures::Bare(general, *general.generalLevelDicVo);
    c_Type->SetPage(kGeneral);
    txt_UnitName->SetText(data::TextUtl::GetUnitTypeName(general.generalDicVo->UnitType));
    txt_Num->SetText(std::to_string(figures.troops));
    txt_Hp->SetText(std::to_string(figures.hp));
    txt_Attack->SetText(std::to_string(figures.attack));
    t_Show->Play();
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::OpenBox);
}

void UI_GeneralVisitResultPanel::ShowItem(const data::ItemVo& item) {
    c_Type->SetPage(kItem);
    txt_Desc->SetText(item.dicVo->Desc);
    t_Show2->Play();
}

void UI_GeneralVisitResultPanel::PageHandler(engine::ui::EventContext& context) {
    const int page = pageIndex + (context.sender == pageLeft ? -1 : 1);
    // A step past either end is dropped before pageIndex changes, so the index stays valid for
    // ShowInfo.
    if (page < 0 || page >= std::ssize(rewardList)) return;
    pageIndex = page;
    ShowInfo();
}

}  // namespace screens
