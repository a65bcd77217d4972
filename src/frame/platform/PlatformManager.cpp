/*
 * Sends events to the analytics kit and takes rewarded videos through loading, showing and paying
 * out. A request leaves its callback and its waiting time in fields; OnUpdate counts the wait down
 * and shows the ad once it is ready. The ad's listeners raise atomic flags, which OnUpdate clears
 * and acts on, so the reward callback runs there and not in the listener. Closing a video also
 * orders the load of the next one.
 */
#include "frame/platform/PlatformManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/services/Services.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/platform/AdAdapters.h"

namespace frame {

namespace {

engine::Services& Kits() {
    return engine::Instance<engine::Services>();
}

bool BypassesKits() {
    return App::Inst().isEditor || App::Inst().isDebug;
}

}  // namespace

void PlatformManager::TrackEvent(std::string_view eventName, const engine::EventProperties& properties) {
    if (BypassesKits()) {
        LogUtl::Log(fmt::format("TrackEvent:{} {}", eventName, engine::ToJsonText(properties)));
    } else {
        Kits().analytics->TrackEvent(eventName, properties);
    }
}

void PlatformManager::PlayRewardVideoAd(const engine::Callback<bool>& videoRewardCall, int waitLoadTime) {
    if (BypassesKits()) {
        videoRewardCall(true);
        return;
    }
    videoRewardCall_ = videoRewardCall;
    waitLoadTime_ = static_cast<float>(waitLoadTime);
    // An ad left from an earlier load is used as it is. With none, the load starts here while the
    // wait set above already runs.
    if (!rewardVideo_) engine::StartTask(this, LoadRewardVideoAd());
    LogUtl::Log("Show wait mask");
}

void PlatformManager::OnUpdate() {
    // Each exchange reads and clears its flag in one step, so a flag that another thread raises
    // meanwhile is kept for the next frame.
    if (hasLoadFailed_.exchange(false)) LoadFailedCall();
    if (closeWaitPanel_.exchange(false)) LogUtl::Log("Hide wait mask");
    if (hasWatchVideoComplete_.exchange(false)) {
        // Cleared first: a callback that throws must not be rewarded again, and one that asks again must be kept.
        const bool rewarded = hasVideoReward_.exchange(false);
        std::exchange(videoRewardCall_, nullptr)(rewarded);
    }
    // The callback above may have asked for another video. Its wait then starts in the next frame,
    // so the ad just closed is not shown again.
    if (loadNextRewardVideo_.exchange(false)) {
        engine::StartTask(this, LoadRewardVideoAd());
    } else if (waitLoadTime_ > 0) {
        ShowWhenReady();
    }
}

void PlatformManager::ShowWhenReady() {
    waitLoadTime_ -= engine::Instance<engine::Time>().Delta();
    // No return here: an ad that is ready in this very frame is still shown. A wait of 10 at 0.5 a
    // frame runs out in the twentieth.
    if (waitLoadTime_ <= 0) closeWaitPanel_ = true;
    if (!rewardVideo_ || !rewardVideo_->IsReady()) return;
    waitLoadTime_ = 0;
    rewardVideo_->SetInteractionListener(std::make_shared<RewardVideoInteractionListener>(
        mainThread_, [this] { OnAdCloseCall(); }, [this] { OnVideoRewardCall(); }));
    rewardVideo_->Show();
}

engine::Task<> PlatformManager::LoadRewardVideoAd() {
    engine::AdKit& ads = *Kits().ads;
    if (!ads.IsInited()) {
        // An earlier request is still waiting for the kit, and the ad that it loads will serve
        // this one too.
        if (isInitedAdSdk_) co_return;
        InitVideoSDK();
        while (!ads.IsInited()) co_await engine::NextFrame();
        ads.RequestPermissionsIfNecessary();
    }
    rewardVideo_.reset();
    rewardVideo_ = ads.CreateRewardVideo({.spaceId = adId_, .rewardName = "videoReward", .rewardCount = 1});
    // The listener raises a flag and leaves it to OnUpdate to free the ad, which is therefore not
    // destroyed inside its own callback.
    rewardVideo_->SetLoadListener(
        std::make_shared<RewardVideoLoadListener>(mainThread_, [this] { hasLoadFailed_ = true; }));
    rewardVideo_->Load();
    LogUtl::Log("Ad 视频加载");
}

void PlatformManager::InitVideoSDK() {
    using engine::Application;
    isInitedAdSdk_ = true;
    const engine::AdConfig config{.mediaId = mediaId_,
                                  .mediaName = mediaName_,
                                  .mediaKey = mediaKey_,
                                  .mediaVersion = "1",
                                  .channel = PlatformSettings::kChannel,
                                  .clientId = clientId_,
                                  .debugLog = false};
    auto controller = std::make_shared<AdControllerWrapper>();
    controller->canUseLocation = Application::HasPermission("android.permission.ACCESS_FINE_LOCATION");
    controller->canUsePhoneState = Application::HasPermission("android.permission.READ_PHONE_STATE");
    controller->canUseWifiState = Application::HasPermission("android.permission.ACCESS_WIFI_STATE");
    // The kit outlives this manager, so the callback holds nothing of it.
    Kits().ads->Init(config, std::move(controller), [mainThread = mainThread_] { mainThread.Run(OnInitedCallback); });
    LogUtl::Log("Ad 开始初始化");
}

void PlatformManager::OnInitedCallback() {
    LogUtl::Log("Ad 初始化完毕");
}

void PlatformManager::LoadFailedCall() {
    // A running wait goes on without an ad until its time is up. The next request finds none and
    // loads again.
    rewardVideo_.reset();
    LogUtl::Log("Ad 视频加载失败");
}

void PlatformManager::OnVideoRewardCall() {
    // Held until the close, when OnUpdate hands it to the callback; a video closed without it
    // reports false.
    hasVideoReward_ = true;
    mainThread_.Run([] { LogUtl::Log("OnVideoCompleteCall"); });
}

void PlatformManager::OnAdCloseCall() {
    loadNextRewardVideo_ = true;
    closeWaitPanel_ = true;
    hasWatchVideoComplete_ = true;
    mainThread_.Run([] { LogUtl::Log("OnAdCloseCall"); });
}

}  // namespace frame
