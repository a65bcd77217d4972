// The top bar's news: the message feed, the achievement toasts and the unlock tips.
#include "data/SoundUtl.h"
#include "data/values/AchievementVo.h"
#include "engine/ui/Tween.h"
#include "frame/Names.h"
#include "screens/top/UI_GameTopMain.h"
#include "screens/top/UI_MsgNotice.h"
#include "screens/top/UI_UnlockTips.h"
#include "shell/common/UI_ComAchievementRender.h"
#include "shell/messages/UIPoolUtl.h"
#include "shell/modules/GameUIManager.h"
#include "tables/AchievementDicTable.h"
#include "tables/LanguageUtl.h"

namespace screens {

using data::SoundUtl;
using engine::Vector2;
using engine::ui::Tween;
namespace SoundName = frame::SoundName;

namespace {

constexpr float kMessagePitch = 80;
constexpr float kRestackSeconds = 0.2F;
constexpr float kToastFadeSeconds = 0.5F;
constexpr float kToastHoldSeconds = 3;

}  // namespace

// The x is the middle of the background: at x 100 and 600 wide, it gives 400. It is computed on
// every call, so the feed follows a background that has moved or changed size.
Vector2 UI_GameTopMain::FeedAnchor() const {
    return {img_Bg->X() + 0.5F * img_Bg->Width(), img_Bg->Y()};
}

// `notices` runs from oldest to newest because new ones go to the back, so index 0 is the one to
// drop when the feed is full. The trimming comes before `SortNotices`, which spaces the messages
// by how many are left.
void UI_GameTopMain::MsgShow(const std::string& msgStr) {
    auto* notice = shell::UIPoolUtl::Inst().GetObject<UI_MsgNotice>();
    notice->Show(msgStr);
    notice->SetPosition(FeedAnchor());
    AddChildAt(notice, 0);
    notices.push_back(notice);
    if (std::ssize(notices) > maxNoticeNum) RemoveNotice(0);
    SortNotices();
    SoundUtl::Inst().PlayEffect(SoundName::NewMsg);
}

void UI_GameTopMain::SortNotices() {
    // Counts down before each use. With three notices the oldest goes to 160 less than the
    // anchor's y, the next to 80 less, and the newest to the anchor itself.
    auto newer = static_cast<float>(notices.size());
    for (UI_MsgNotice* notice : notices) {
        // A move still running from the last restack would pull against the new one.
        Tween::KillAll(*notice);
        notice->TweenMove(FeedAnchor() - Vector2(0, kMessagePitch * --newer), kRestackSeconds);
    }
}

// Leaving right after the removal also keeps the index valid, since erasing shifts the later
// notices down by one. Those later ones are not ticked in this call.
void UI_GameTopMain::TimeRepeat() {
    for (std::size_t i = 0; i < notices.size(); ++i) {
        notices[i]->TimeTick(kFeedTick);
        if (notices[i]->NeedHide()) {
            RemoveNotice(i);
            return;  // Messages that came together leave one at a time.
        }
    }
}

// The list entry is read for both calls, so it is erased last. The index must be below
// `notices.size()`. Nothing is restacked here; `MsgShow` does that itself.
void UI_GameTopMain::RemoveNotice(std::size_t index) {
    notices[index]->RemoveFromParent();
    shell::UIPoolUtl::Inst().ReturnObject(notices[index]);
    notices.erase(notices.begin() + static_cast<std::ptrdiff_t>(index));
}

void UI_GameTopMain::NewAchievementGet(const data::AchievementPtr& achievementVo) {
    if (!achievementVo->dicVo->IsRank) return;
    achievementVos.push_back(achievementVo);
    ShowNextAchievement();
}

void UI_GameTopMain::ShowNextAchievement() {
    // One toast object serves the whole queue, so an achievement that arrives during a toast waits
    // until `ShowCurrentAchievementComplete` calls here again.
    if (isPlaying || achievementVos.empty()) return;
    // A copy, not a reference: `pop_front` destroys the element in the queue.
    const data::AchievementPtr achievement = achievementVos.front();
    achievementVos.pop_front();
    isPlaying = true;

    if (comAchievementRender == nullptr) comAchievementRender = shell::UI_ComAchievementRender::CreateInstance();
    auto& toast = *comAchievementRender;
    toast.UpdateAchievement(*achievement->dicVo, achievement->args);
    // Has to follow `UpdateAchievement`, which hides the mark.
    toast.ShowNew(achievement->isNew);

    shell::GameUIManager::Inst().AddToLayer(&toast, shell::ModuleLayerType::top);
    // A toast 100 high slides from y -50 to y 100 while it fades in.
    toast.SetY(-0.5F * toast.Height());
    toast.SetAlpha(0);
    toast.SetTouchable(false);
    toast.TweenMoveY(toast.Height(), kToastFadeSeconds);
    // Move and fade take equally long, and only the fade carries the callback, so the next step
    // runs once.
    toast.TweenFade(1, kToastFadeSeconds).OnComplete({this, &UI_GameTopMain::WaitHideAchievement});
    SoundUtl::Inst().PlayEffect(SoundName::NewMsg);
}

// With fade-in, hold and fade-out a toast takes 0.5 + 3 + 0.5 = 4 seconds.
void UI_GameTopMain::WaitHideAchievement() {
    comAchievementRender->TweenFade(0, kToastFadeSeconds)
        .SetDelay(kToastHoldSeconds)
        .OnComplete({this, &UI_GameTopMain::ShowCurrentAchievementComplete});
}

void UI_GameTopMain::ShowCurrentAchievementComplete() {
    // Cleared before the next call, which would otherwise return at once and leave the queue
    // standing.
    isPlaying = false;
    comAchievementRender->RemoveFromParent();
    ShowNextAchievement();
}

void UI_GameTopMain::UnlockTipsShow(tables::LanID lanId) {
    unlockTips->txt_Tips->SetText(tables::LanguageUtl::GetL(lanId));
    unlockTips->t_Show->Play();
    SoundUtl::Inst().PlayEffect(SoundName::TipsShow);
}

}  // namespace screens
