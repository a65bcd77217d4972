/*
 * Listens for tutorial and unlock notices and opens the child panel that answers them. A change of
 * step goes through CheckGuideShow, which opens the dialog only for steps that have one. The
 * unlock handlers share one tips panel: ShowUnlockTips opens it, and the handler then fills in its
 * report, so a later report replaces the texts of an earlier one. UnitUnlock has no notice here
 * and is called directly.
 */
#include "screens/guide/UI_GuideMain.h"

#include <algorithm>

#include "data/proxies/GuideDataProxy.h"
#include "screens/ChildPanel.h"
#include "screens/guide/UI_DialogShow.h"
#include "tables/BuildDicTable.h"

namespace screens {

void UI_GuideMain::RegistNotices(bool isRegist) {
    using namespace frame::NoticeEvent;
    RegistNotice(isRegist, GUIDE_CHANGED, this, &UI_GuideMain::CheckGuideShow);
    RegistNotice(isRegist, BUILD_NEW_BUILD_UNLOCK, this, &UI_GuideMain::BuildUnlock);
    RegistNotice(isRegist, GENERAL_UNLOCK, this, &UI_GuideMain::GeneralUnlock);
    RegistNotice(isRegist, TOWN_SIZE_CHANGE, this, &UI_GuideMain::CitySizeUnlock);
}

void UI_GuideMain::Startup() {
    // The notice tells only of changes, so the step that is already current has to be fetched
    // once.
    CheckGuideShow(data::GuideDataProxy::Inst().CurrentGuideId());
}

void UI_GuideMain::CheckGuideShow(tables::GuideId guideId) {
    if (UI_DialogShow::HasDialog(guideId)) ShowGuideAlert(guideId);
}

void UI_GuideMain::ShowGuideAlert(tables::GuideId guideId) {
    ShowChildPanel(*this, dialogShow, guideId);
}

UI_NewUnlockTips& UI_GuideMain::ShowUnlockTips() {
    return ShowChildPanel(*this, newUnlockTips);
}

void UI_GuideMain::BuildUnlock(const std::vector<const tables::BuildDicVo*>& buildings) {
    // ShowBuildUnlock leaves out buildings without the flag. If none has it, opening the panel
    // would show a heading with no lines below it.
    if (std::ranges::any_of(buildings, &tables::BuildDicVo::UnlockTips)) ShowUnlockTips().ShowBuildUnlock(buildings);
}

void UI_GuideMain::GeneralUnlock(const std::vector<const tables::GeneralDicVo*>& generals) {
    ShowUnlockTips().ShowGeneralUnlock(generals);
}

void UI_GuideMain::CitySizeUnlock() {
    ShowUnlockTips().ShowCitySizeUnlock();
}

void UI_GuideMain::UnitUnlock(tables::UnitType unitType, tables::UnitId unitId) {
    ShowUnlockTips().ShowUnitUnlock(unitType, unitId);
}

}  // namespace screens
