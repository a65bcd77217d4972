#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "shell/common/UI_AgainPanel.h"
#include "shell/login/UI_LoginMainBase.h"

namespace tables {
struct AchievementDicVo;
}

namespace shell {

/// A summary of the player's campaign, from which to go on or to start again.
class UI_LoginMain : public UI_LoginMainBase, public frame::Panel {
public:
    int point = 0;  ///< The talent points that a restart brings.
    engine::Handle<UI_AgainPanel> againPanel;

    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    /// The restart dialog goes with the summary.
    void Reset() override;

private:
    void RenderAchievement(int index, engine::ui::Object& item) const;
    void EnterGame();
    void OfferRestart();
    void Restart(bool hasWatchedVideo);

    std::vector<const tables::AchievementDicVo*> achievementDicVos;
};

}  // namespace shell
