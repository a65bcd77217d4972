#pragma once

#include <functional>
#include <memory>

#include "engine/services/AdKit.h"

namespace engine {

/// What the player sees of a local video, from its construction to its destruction.
class VideoCard {
public:
    virtual ~VideoCard() = default;

    /// Called every frame.
    virtual void ShowTimeLeft(float seconds) = 0;
    [[nodiscard]] virtual bool WasSkipped() const = 0;
};

/// In place of an ad network: every video is a card that earns its reward after three seconds of real time, unless
/// the player skips it.
class LocalAds final : public AdKit {
public:
    static constexpr float kVideoSeconds = 3;
    using CardMaker = std::function<std::unique_ptr<VideoCard>()>;

    /// Without a card, the seconds pass unseen.
    explicit LocalAds(CardMaker makeCard = {}) : makeCard_(std::move(makeCard)) {}

    void Init(const AdConfig& config, std::shared_ptr<const AdController> controller,
              std::function<void()> onInited) override;
    [[nodiscard]] bool IsInited() const override { return inited_; }
    /// It needs none.
    void RequestPermissionsIfNecessary() override {}
    [[nodiscard]] std::unique_ptr<RewardVideoAd> CreateRewardVideo(const AdRequest& request) override;

private:
    CardMaker makeCard_;
    bool inited_ = false;
};

}  // namespace engine
