#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/services/AdKit.h"
#include "engine/services/AnalyticsKit.h"
#include "engine/services/MainThread.h"
#include "frame/MonoSingleton.h"
#include "frame/platform/PlatformEvents.h"
#include "frame/platform/PlatformSettings.h"

namespace frame {

/// The game's one door to analytics and rewarded videos.
class PlatformManager : public MonoSingleton<PlatformManager> {
public:
    /// The seconds that every screen gives a video to load.
    static constexpr int kWaitLoadTime = 10;

    /// `TrackEvent(PlatformEventName::LevelFailed, {{PlatformEventProperty::levelId, 3}})`. With the debug switch on
    /// it only logs.
    void TrackEvent(std::string_view eventName, const engine::EventProperties& properties);

    /// Shows a video if one is ready within `waitLoadTime` seconds of game time. Once it is closed, `videoRewardCall`
    /// hears whether the reward was earned; if none shows, or a later request comes first, it hears nothing. With the
    /// debug switch on it hears true at once.
    void PlayRewardVideoAd(const engine::Callback<bool>& videoRewardCall, int waitLoadTime = kWaitLoadTime);

protected:
    void OnUpdate() override;

private:
    engine::Task<> LoadRewardVideoAd();
    void InitVideoSDK();
    static void OnInitedCallback();
    void ShowWhenReady();
    void LoadFailedCall();

    // The kit may call these on any thread.
    void OnVideoRewardCall();
    void OnAdCloseCall();

    engine::MainThread mainThread_;
    int mediaId_ = PlatformSettings::MediaId();
    std::string mediaName_ = "Varantis";
    std::string mediaKey_ = PlatformSettings::MediaKey();
    std::string clientId_ = PlatformSettings::ClientId();
    int adId_ = PlatformSettings::AdId();

    float waitLoadTime_ = 0;  ///< Not waiting at 0 or less.
    engine::Callback<bool> videoRewardCall_;
    bool isInitedAdSdk_ = false;
    std::atomic<bool> closeWaitPanel_ = false;
    std::atomic<bool> hasWatchVideoComplete_ = false;
    std::atomic<bool> hasVideoReward_ = false;
    std::atomic<bool> loadNextRewardVideo_ = false;
    std::atomic<bool> hasLoadFailed_ = false;

    /// Last, so that it is freed while everything that its listeners touch still exists.
    std::unique_ptr<engine::RewardVideoAd> rewardVideo_;
};

}  // namespace frame
