#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/fight/UI_ChapterPanelBase.h"

namespace tables {
struct LevelDicVo;
}

namespace screens::fight {

/// A chapter's pop-up: browses its levels up to the first that is not won, and starts one.
class UI_ChapterPanel : public UI_ChapterPanelBase, public frame::Panel {
public:
    void RegistListeners(bool isRegist) override;
    void Startup() override;

    /// Comes before the panel is shown.
    void ShowChapter(int chapterId);
    void UpdateLevelState();

private:
    [[nodiscard]] int LastIndex() const { return static_cast<int>(levelDicVos.size()) - 1; }
    void UpdateStep(int index, engine::ui::Object& item);
    void LeftLevel();
    void RightLevel();
    void StartLevel();
    void ShowHookPanel();

    std::vector<const tables::LevelDicVo*> levelDicVos;
    int challengeIndex = 0;  ///< The first level not won, or the last.
    int selectIndex = 0;
    const tables::LevelDicVo* levelDicVo = nullptr;  ///< The one at `selectIndex`.
};

}  // namespace screens::fight
