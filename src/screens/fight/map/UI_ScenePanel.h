#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/fight/UI_ScenePanelBase.h"

namespace tables {
struct LevelDicVo;
}

namespace screens::fight {

class UI_ChapterPanel;
class UI_EcsFightHistoryPanel;
class UI_HookPanel;

/// The world map: a stronghold for each chapter, and the pop-ups that lead into a level or an idle battle.
class UI_ScenePanel : public UI_ScenePanelBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;
    void Dispose() override;

private:
    void UpdateChapterInfo();
    void StartLevel(const tables::LevelDicVo* level) { challengeLevelDicVo = level; }
    void ChapterPanelShow(int chapterId);
    void HookPanelShow(int chapterId);
    void ShowHistoryPanel();
    void CheckHookRedPoint(int chapterId);

    std::vector<UI_ChapterRender*> chapterRenders;
    const tables::LevelDicVo* challengeLevelDicVo = nullptr;  ///< Its chapter opens when the map next shows.

    // Each is made on first use and kept.
    engine::Handle<UI_ChapterPanel> chapterPanel;
    engine::Handle<UI_HookPanel> hookPanel;
    engine::Handle<UI_EcsFightHistoryPanel> ecsFightHistoryPanel;
};

}  // namespace screens::fight
