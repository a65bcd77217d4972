/*
 * Shows the result of a fight and pays its rewards once, or twice after a video. InitPanel gathers
 * them in a shared Spoils, and nothing is paid until Reset asks for a total of one or Double for a
 * total of two. The video's callbacks hold their own reference to the Spoils, so they can still
 * pay when the panel is closed or shows another result. RewardComplete closes the panel and, after
 * a win, moves the tutorial on and announces what was unlocked.
 */
#include "screens/fight/UI_EcsFightRewardPanel.h"

#include <array>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "data/TextUtl.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/GuideDataProxy.h"
#include "frame/platform/PlatformManager.h"
#include "shell/boot/GameManager.h"
#include "shell/common/UI_ComRewardRender.h"
#include "shell/messages/MsgUtl.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {
namespace {

using battle::EcsFightManager;
using frame::PlatformManager;
using tables::GuideId;
using tables::LanID;
using tables::LanguageUtl::GetL;

constexpr LanID kNoticeTitle = LanID::ID_1000002;
constexpr LanID kDoubleOffer = LanID::ID_1010024;
constexpr LanID kNewRecord = LanID::ID_5030007;

/// A step of the tutorial that waits for a level to be won.
struct GuideMove {
    GuideId from;
    int levelId;
    GuideId to;
};
constexpr std::array kGuideMoves{GuideMove{GuideId{}, 2, GuideId::ID_10011},
                                 GuideMove{GuideId::ID_10020, 4, GuideId::ID_10021},
                                 GuideMove{GuideId::ID_10030, 6, GuideId::ID_10031}};

void AdvanceGuide(int wonLevelId) {
    auto& guide = data::GuideDataProxy::Inst();
    for (const GuideMove& move : kGuideMoves) {
        // Both must match: winning level 4 at step ID_10020 leads to ID_10021, and at any other
        // step changes nothing. The loop runs on after a match, but as the level ids differ, one
        // win moves the tutorial by one step at most.
        if (guide.CurrentGuideId() != move.from || wonLevelId != move.levelId) continue;
        guide.NextGuide(move.to);
        data::DataFileManager::Inst().SaveFile();
    }
}

}  // namespace

void UI_EcsFightRewardPanel::InitPanel(const std::any& args) {
    const EcsFightManager& driver = EcsFightManager::Inst();
    spoils_ = std::make_shared<Spoils>();
    spoils_->level = driver.ecsLevelVo ? driver.ecsLevelVo->levelDicVo : nullptr;
    data::RewardList& rewards = spoils_->rewards;
    // The cast gives null when the panel was opened with something other than a reward list, and
    // the rewards then begin empty. The driver's items and equipment are added in either case.
    if (const auto* given = std::any_cast<data::RewardList>(&args)) rewards = *given;
    rewards.insert(rewards.end(), driver.fightItemReawrds.begin(), driver.fightItemReawrds.end());
    rewards.insert(rewards.end(), driver.fightEquipRewards.begin(), driver.fightEquipRewards.end());

    list_Reward->itemRenderer = {this, &UI_EcsFightRewardPanel::UpdateReward};
    // The list is filled only when the rewards are complete, as UpdateReward looks them up by
    // index.
    list_Reward->SetItemCount(rewards.size());
    list_Reward->ScrollToStart();
    c_State->SetPage(rewards.empty() ? 1 : 0);
    // The panel is kept between fights, so the page and time of the last result are cleared here.
    // A defeat is marked later, by ShowFailInfo.
    c_Win->SetPage(kWon);
    txt_Time->SetText("");
}

void UI_EcsFightRewardPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Reward->onClick, this, &UI_EcsFightRewardPanel::RewardComplete);
    RegistListener(isRegist, btn_Video->onClick, this, &UI_EcsFightRewardPanel::OfferVideo);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_EcsFightRewardPanel::RewardComplete);

    // The clear is saved already, so its rewards would never be offered again.
    const engine::Callback<> finish{this, &UI_EcsFightRewardPanel::RewardComplete};
    engine::Event<>& onQuitting = shell::GameManager::Inst().onQuitting;
    // Quitting takes the same path as the button, so the rewards are paid and the tutorial moves
    // on as well.
    isRegist ? onQuitting.Add(finish) : onQuitting.Remove(finish);
}

void UI_EcsFightRewardPanel::Reset() {
    // The member is emptied before anything is paid, so a second Reset finds nothing to do. After
    // a video has paid twice, asking for a total of one adds nothing.
    if (const auto spoils = std::exchange(spoils_, nullptr)) spoils->GrantUpTo(1);
}

void UI_EcsFightRewardPanel::ShowNewRecord(int time) {
    txt_Time->SetText(GetL(kNewRecord, data::TextUtl::GetTimeFormat1(static_cast<float>(time))));
}

void UI_EcsFightRewardPanel::UpdateReward(int index, engine::ui::Object& item) {
    item.Cast<shell::UI_ComRewardRender>().ShowReward(spoils_->rewards.at(index));
}

void UI_EcsFightRewardPanel::OfferVideo() {
    shell::MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kDoubleOffer),
                              {this, [this, spoils = spoils_] { WatchVideo(spoils); }}, {});
}

void UI_EcsFightRewardPanel::WatchVideo(const std::shared_ptr<Spoils>& spoils) {
    const auto onClosed = [this, spoils](bool hasReward) {
        if (hasReward) Double(*spoils);
    };
    PlatformManager::Inst().PlayRewardVideoAd({this, onClosed});
}

void UI_EcsFightRewardPanel::Double(Spoils& spoils) {
    // This pays twice if nothing has been paid yet, and once more if the panel was closed in the
    // meantime and has paid its share.
    spoils.GrantUpTo(2);
    // Compared by address, so a video that ends late does not close the result of a newer fight.
    if (&spoils == spoils_.get()) RewardComplete();
    // The Spoils can still be read after RewardComplete has let go of them, since the video's
    // callback holds a reference.
    PlatformManager::Inst().TrackEvent(frame::PlatformEventName::VideoDoubleReward,
                                       {{frame::PlatformEventProperty::levelId, spoils.LevelId()}});
}

void UI_EcsFightRewardPanel::RewardComplete() {
    // Read before the panel is hidden, because hiding it leads to Reset, which empties spoils_.
    const int levelId = spoils_->LevelId();
    HideAndRemoveFromParent();
    if (c_Win->Page() == kLost) return;

    AdvanceGuide(levelId);
    // Taken and cleared in one step, so that an unlock is announced once. A defeat returns above
    // and leaves it waiting.
    const LanID tip = std::exchange(EcsFightManager::Inst().unlockLanId, LanID{});
    if (tip != LanID{}) SendNotice(frame::NoticeEvent::UNLOCK_TIPS_SHOW, tip);
}

}  // namespace screens::fight
