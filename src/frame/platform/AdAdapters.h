#pragma once

#include <functional>
#include <string_view>

#include "engine/services/AdKit.h"
#include "engine/services/MainThread.h"

namespace frame {

/// Passes on the two things that matter while a video shows. Its calls run on the kit's thread.
class RewardVideoInteractionListener final : public engine::AdInteractionListener {
public:
    RewardVideoInteractionListener(engine::MainThread mainThread, std::function<void()> onAdCloseCall,
                                   std::function<void()> onVideoRewardCall);

    void OnAdShow(const engine::Ad& ad) override;
    void OnAdClose(const engine::Ad& ad) override;
    void OnVideoComplete(const engine::Ad& ad) override;
    void OnVideoError(const engine::Ad& ad) override;
    /// Any verification counts as the reward, whatever it says.
    void OnRewardVerify(const engine::Ad& ad, const engine::AdReward& reward) override;
    void OnSkippedVideo(const engine::Ad& ad) override;
    void OnAdClick(const engine::Ad& ad) override;

private:
    void Log(const engine::Ad& ad, std::string_view what) const;

    engine::MainThread mainThread_;
    std::function<void()> onAdCloseCall_;
    std::function<void()> onVideoRewardCall_;
};

/// Logs how a video's loading goes, and passes a failure on, on the kit's thread.
class RewardVideoLoadListener final : public engine::AdLoadListener {
public:
    RewardVideoLoadListener(engine::MainThread mainThread, std::function<void()> loadFailedCall);

    void OnError(int code, const std::optional<std::string>& message) override;
    void OnLoaded(const engine::Ad& ad) override;
    void OnCached(const engine::Ad& ad) override;

private:
    void LogStage(const engine::Ad& ad, std::string_view stage) const;

    engine::MainThread mainThread_;
    std::function<void()> loadFailedCall_;
};

/// The privacy answers given to the ad kit: nothing, until a field says otherwise.
struct AdControllerWrapper final : engine::AdController {
    bool canUseLocation = false;
    std::optional<engine::AdLocation> adLocation;
    bool canUsePhoneState = false;
    std::optional<std::string> devImei;
    bool canUseWifiState = false;
    bool canUseWriteExternal = false;
    std::optional<std::string> devOaid;
    bool alist = false;
    bool useAndroidId = false;
    std::optional<std::string> customUser;

    [[nodiscard]] bool CanUseLocation() const override { return canUseLocation; }
    [[nodiscard]] std::optional<engine::AdLocation> GetAdLocation() const override { return adLocation; }
    [[nodiscard]] bool CanUsePhoneState() const override { return canUsePhoneState; }
    [[nodiscard]] std::optional<std::string> GetDevImei() const override { return devImei; }
    [[nodiscard]] bool CanUseWifiState() const override { return canUseWifiState; }
    [[nodiscard]] bool CanUseWriteExternal() const override { return canUseWriteExternal; }
    [[nodiscard]] std::optional<std::string> GetDevOaid() const override { return devOaid; }
    [[nodiscard]] bool Alist() const override { return alist; }
    [[nodiscard]] bool CanUseAndroidId() const override { return useAndroidId; }
    [[nodiscard]] std::optional<std::string> ProvideCustomer() const override { return customUser; }
};

/// A bare ad of the rewarded-video type.
struct RewardVideo final : engine::Ad {
    [[nodiscard]] engine::AdType Type() const override { return engine::AdType::RewardVideo; }
};

}  // namespace frame
