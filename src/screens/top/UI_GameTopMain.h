#pragma once

#include <deque>
#include <string>

#include "data/values/Fwd.h"
#include "frame/panels/Panel.h"
#include "screens/top/UI_GameTopMainBase.h"
#include "tables/ids/GuideId.h"
#include "tables/ids/LanID.h"

namespace shell {
class UI_ComAchievementRender;
}

namespace screens {

class UI_MsgNotice;

/// The two bars around the home screens: the tabs, the coins, and the news (messages, achievements, unlock tips).
class UI_GameTopMain : public UI_GameTopMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    /// Empties the feed. Achievement toasts go on by themselves.
    void Reset() override;

private:
    // Buttons
    void ShowPlayerName();
    void OpenModule(engine::ui::EventContext& context);
    void GuideChanged(tables::GuideId guideId);
    void UpdateButton();
    void UpdateBtnsState();
    void UpdateRedPoint();
    void UpdateGeneralRedPoint();
    void UpdateFightRedPoint() {}  ///< The battle tab has nothing to announce.
    void NewGame();
    void FightModuleState(bool isShow);
    void StartFight() { ShowTabs(false); }
    void EndFight() { ShowTabs(true); }
    void ShowTabs(bool isShow);

    // Coins for a video
    void WatchVideo();
    void SureWatchVideo();
    void WatchVideoComplete(bool hasReward);

    // News
    void MsgShow(const std::string& msgStr);
    void SortNotices();
    void TimeRepeat();
    void RemoveNotice(std::size_t index);
    [[nodiscard]] engine::Vector2 FeedAnchor() const;
    void NewAchievementGet(const data::AchievementPtr& achievementVo);
    void ShowNextAchievement();
    void WaitHideAchievement();
    void ShowCurrentAchievementComplete();
    void UnlockTipsShow(tables::LanID lanId);

    static constexpr float kFeedTick = 0.4F;  ///< Seconds of game time.

    int maxNoticeNum = 0;
    std::vector<UI_MsgNotice*> notices;               ///< Oldest first.
    std::deque<data::AchievementPtr> achievementVos;  ///< Waiting for their toast.
    bool isPlaying = false;                           ///< A toast is on the screen.
    shell::UI_ComAchievementRender* comAchievementRender = nullptr;
};

}  // namespace screens
