/*
 * Runs a map of chapter renders and opens three pop-ups over it: chapter, hook and fight history.
 * Notices drive most of it: some open a pop-up, others renew the red point of the render with that
 * chapter id. A chosen level is only stored, and the next Startup opens its chapter. Each pop-up
 * is created on first use, hidden by Reset and disposed of with the map.
 */
#include "screens/fight/map/UI_ScenePanel.h"

#include <string>
#include <utility>

#include "screens/fight/map/UI_ChapterPanel.h"
#include "screens/fight/map/UI_EcsFightHistoryPanel.h"
#include "screens/fight/map/UI_HookPanel.h"
#include "shell/modules/GameUIManager.h"
#include "tables/LevelDicTable.h"

namespace screens::fight {

using shell::GameUIManager;
using shell::ModuleLayerType;
namespace NoticeEvent = frame::NoticeEvent;

void UI_ScenePanel::InitPanel(const std::any& /*args*/) {
    chapterRenders = {chapter_1, chapter_2, chapter_3, chapter_4, chapter_5, chapter_6, chapter_7, chapter_8};
}

void UI_ScenePanel::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, NoticeEvent::ECS_CHAPTER_PANEL_SHOW, this, &UI_ScenePanel::ChapterPanelShow);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_CHOOSE_START, this, &UI_ScenePanel::StartLevel);
    RegistNotice(isRegist, NoticeEvent::ECS_HOOK_PANEL_SHOW, this, &UI_ScenePanel::HookPanelShow);
    RegistNotice(isRegist, NoticeEvent::ECS_HOOK_COMPLETE, this, &UI_ScenePanel::CheckHookRedPoint);
    RegistNotice(isRegist, NoticeEvent::ECS_HOOK_GET_REWARD_COMPLETE, this, &UI_ScenePanel::CheckHookRedPoint);
}

void UI_ScenePanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_History->onClick, this, &UI_ScenePanel::ShowHistoryPanel);
}

void UI_ScenePanel::Startup() {
    UpdateChapterInfo();
    // The exchange empties the member as it reads it, so a chosen level opens its chapter once and
    // a later Startup does not open it again.
    if (const auto* level = std::exchange(challengeLevelDicVo, nullptr)) ChapterPanelShow(level->ChapterId);
}

void UI_ScenePanel::Reset() {
    // A handle stays empty until its pop-up is first opened, hence the checks here and in Dispose.
    if (chapterPanel) chapterPanel->HideAndRemoveFromParent();
    if (hookPanel) hookPanel->HideAndRemoveFromParent();
    if (ecsFightHistoryPanel) ecsFightHistoryPanel->HideAndRemoveFromParent();
}

void UI_ScenePanel::Dispose() {
    if (chapterPanel) chapterPanel->Dispose();
    if (hookPanel) hookPanel->Dispose();
    if (ecsFightHistoryPanel) ecsFightHistoryPanel->Dispose();
    UI_ScenePanelBase::Dispose();
}

void UI_ScenePanel::UpdateChapterInfo() {
    for (UI_ChapterRender* render : chapterRenders) {
        const std::string& name = render->Name();
        // The chapter number is what follows the first underscore in the render's name, so
        // "chapter_3" gives 3. Renaming a render therefore changes its chapter, whatever its place
        // in chapterRenders.
        render->CheckOpen(std::stoi(name.substr(name.find('_') + 1)));
    }
}

void UI_ScenePanel::ChapterPanelShow(int chapterId) {
    if (!chapterPanel) chapterPanel = UI_ChapterPanel::CreateInstance();
    chapterPanel->ShowChapter(chapterId);
    AddChild(chapterPanel.Get());
    chapterPanel->MakeFullScreen();
    chapterPanel->Show();
}

void UI_ScenePanel::HookPanelShow(int chapterId) {
    if (!hookPanel) hookPanel = UI_HookPanel::CreateInstance();
    hookPanel->MakeFullScreen();
    // This panel takes its chapter as the argument of Show, while the chapter panel is given its
    // own through ShowChapter beforehand.
    hookPanel->Show(chapterId);
    GameUIManager::Inst().AddToLayer(hookPanel.Get(), ModuleLayerType::alert);
}

void UI_ScenePanel::ShowHistoryPanel() {
    if (!ecsFightHistoryPanel) ecsFightHistoryPanel = UI_EcsFightHistoryPanel::CreateInstance();
    GameUIManager::Inst().AddToLayerAndFullScreeen(ecsFightHistoryPanel.Get(), ModuleLayerType::alert);
    ecsFightHistoryPanel->Show();
}

void UI_ScenePanel::CheckHookRedPoint(int chapterId) {
    for (UI_ChapterRender* render : chapterRenders) {
        if (render->chapterId == chapterId) render->CheckRedPoint();
    }
}

}  // namespace screens::fight
