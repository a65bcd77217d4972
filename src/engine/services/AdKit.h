#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class AdType { RewardVideo = 2 };

/// What every ad is. Destroying one frees it, after which its listeners hear nothing more.
class Ad {
public:
    virtual ~Ad() = default;
    [[nodiscard]] virtual AdType Type() const = 0;
};

/// Hears how an ad's loading goes, on any thread.
class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;

    virtual void OnError(int code, const std::optional<std::string>& message) = 0;
    virtual void OnLoaded(const Ad& ad) = 0;
    virtual void OnCached(const Ad& ad) = 0;
};

struct AdReward {
    bool verified = false;
    int amount = 0;
    std::string name;
    int code = 0;
    std::string message;
};

/// Hears what happens while a video shows, on any thread.
class AdInteractionListener {
public:
    virtual ~AdInteractionListener() = default;

    virtual void OnAdShow(const Ad& ad) = 0;
    virtual void OnAdClose(const Ad& ad) = 0;
    virtual void OnVideoComplete(const Ad& ad) = 0;
    virtual void OnVideoError(const Ad& ad) = 0;
    virtual void OnRewardVerify(const Ad& ad, const AdReward& reward) = 0;
    virtual void OnSkippedVideo(const Ad& ad) = 0;
    virtual void OnAdClick(const Ad& ad) = 0;
};

/// A video that can be shown once.
class RewardVideoAd : public Ad {
public:
    [[nodiscard]] AdType Type() const override { return AdType::RewardVideo; }

    virtual void SetLoadListener(std::shared_ptr<AdLoadListener> listener) = 0;
    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    virtual void SetInteractionListener(std::shared_ptr<AdInteractionListener> listener) = 0;
    virtual void Show() = 0;
};

struct AdLocation {
    double latitude = 0;
    double longitude = 0;
};

/// The game's answers to what an ad kit may know of the player.
class AdController {
public:
    virtual ~AdController() = default;

    [[nodiscard]] virtual bool CanUseLocation() const = 0;
    [[nodiscard]] virtual std::optional<AdLocation> GetAdLocation() const = 0;
    [[nodiscard]] virtual bool CanUsePhoneState() const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetDevImei() const = 0;
    [[nodiscard]] virtual bool CanUseWifiState() const = 0;
    [[nodiscard]] virtual bool CanUseWriteExternal() const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetDevOaid() const = 0;
    /// Whether it may list the installed applications.
    [[nodiscard]] virtual bool Alist() const = 0;
    [[nodiscard]] virtual bool CanUseAndroidId() const = 0;
    [[nodiscard]] virtual std::optional<std::string> ProvideCustomer() const = 0;
};

struct AdConfig {
    int mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    std::string mediaVersion;
    std::string channel;
    std::string clientId;
    bool debugLog = false;
};

struct AdRequest {
    int spaceId = 0;
    std::string rewardName;
    int rewardCount = 0;
};

/// An ad network.
class AdKit {
public:
    virtual ~AdKit() = default;

    /// `onInited` may be called on any thread.
    virtual void Init(const AdConfig& config, std::shared_ptr<const AdController> controller,
                      std::function<void()> onInited) = 0;
    [[nodiscard]] virtual bool IsInited() const = 0;
    virtual void RequestPermissionsIfNecessary() = 0;
    [[nodiscard]] virtual std::unique_ptr<RewardVideoAd> CreateRewardVideo(const AdRequest& request) = 0;
};

}  // namespace engine
