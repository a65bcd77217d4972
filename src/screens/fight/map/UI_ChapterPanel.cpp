/*
 * Lets the player page through a chapter's levels and start one, or go on to its idle battle.
 * ShowChapter loads the levels and selects the challenge; the arrows then move selectIndex, and
 * UpdateLevelState derives levelDicVo, the buttons and the texts from it. Startup and the notices
 * read levelDicVo, which is null until ShowChapter has run. Starting a level and opening the idle
 * panel are left to whoever receives the notices.
 */
#include "screens/fight/map/UI_ChapterPanel.h"

#include <string>

#include "data/TextUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "screens/fight/UI_LevelStep.h"
#include "screens/fight/map/Chapters.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {
namespace {

using Chapters::IsPassed;
using tables::LanID;
using tables::LanguageUtl::GetL;

constexpr LanID kBestTime = LanID::ID_5030005;
constexpr LanID kNotWon = LanID::ID_5030006;

}  // namespace

void UI_ChapterPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Left->onClick, this, &UI_ChapterPanel::LeftLevel);
    RegistListener(isRegist, btn_Right->onClick, this, &UI_ChapterPanel::RightLevel);
    RegistListener(isRegist, btn_Start->onClick, this, &UI_ChapterPanel::StartLevel);
    RegistListener(isRegist, btn_Hook->onClick, this, &UI_ChapterPanel::ShowHookPanel);
    RegistListener(isRegist, img_Mask->onClick, this, &UI_ChapterPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_ChapterPanel::HideAndRemoveFromParent);
}

void UI_ChapterPanel::Startup() {
    // A team that is back brings up the idle panel at once, so its spoils can be collected.
    if (Chapters::HasFinishedHook(levelDicVo->ChapterId)) ShowHookPanel();
}

void UI_ChapterPanel::ShowChapter(int chapterId) {
    txt_ChapterName->SetText(Chapters::Row(chapterId).Name);
    img_Stronghold->SetIcon(Chapters::Stronghold(chapterId));
    levelDicVos = tables::DicManager::Inst().LevelDicTable().GetChapterLevelDicVos(chapterId);
    list_Step->itemRenderer = {this, &UI_ChapterPanel::UpdateStep};
    list_Step->SetItemCount(levelDicVos.size());

    // Walks past the won levels but stops at the last one. With the first two of five won it ends
    // at index 2; with all five won, at index 4.
    challengeIndex = 0;
    while (challengeIndex < LastIndex() && IsPassed(*levelDicVos[challengeIndex])) ++challengeIndex;
    selectIndex = challengeIndex;
    // Has to come before the hook button is set, which reads the levelDicVo chosen here.
    UpdateLevelState();
    btn_Hook->SetVisible(IsPassed(*levelDicVo));  // Only the last level can be both the challenge and won.
}

void UI_ChapterPanel::UpdateLevelState() {
    // A chapter without levels ends here, as at() throws on the empty list.
    levelDicVo = levelDicVos.at(selectIndex);
    btn_Left->SetEnabled(selectIndex > 0);
    // The way right ends at the challenge: with challengeIndex 2 the button works at 0 and 1 and
    // is off at 2.
    btn_Right->SetEnabled(selectIndex < challengeIndex);
    btn_Start->SetEnabled(selectIndex <= challengeIndex);
    list_Step->SetSelectedIndex(selectIndex);

    txt_Title->SetText(levelDicVo->Name);
    const auto record = data::FightDataProxy::Inst().GetLevelCompleteVo(levelDicVo->Id);
    txt_UseTime->SetText(record ? GetL(kBestTime, data::TextUtl::GetTimeFormat1(static_cast<float>(record->time)))
                                : GetL(kNotWon));
}

void UI_ChapterPanel::UpdateStep(int index, engine::ui::Object& item) {
    item.SetText(std::to_string(index + 1));
    item.Cast<UI_LevelStep>().c_State->SetPage(IsPassed(*levelDicVos[index]) ? 1 : 0);
}

void UI_ChapterPanel::LeftLevel() {
    if (selectIndex > 0) --selectIndex;
    UpdateLevelState();
}

void UI_ChapterPanel::RightLevel() {
    if (selectIndex < LastIndex()) ++selectIndex;
    UpdateLevelState();
}

void UI_ChapterPanel::StartLevel() {
    // This notice carries the level's row, while the one for the idle panel carries the chapter
    // id.
    SendNotice(frame::NoticeEvent::ECS_LEVEL_CHOOSE_START, levelDicVo);
}

void UI_ChapterPanel::ShowHookPanel() {
    SendNotice(frame::NoticeEvent::ECS_HOOK_PANEL_SHOW, levelDicVo->ChapterId);
}

}  // namespace screens::fight
