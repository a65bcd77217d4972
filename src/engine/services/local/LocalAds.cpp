/*
 * Plays a reward video as a countdown in real time. Loading succeeds at once; showing needs both a
 * load and an interaction listener, and starts a coroutine that reports each stage to that
 * listener. Each showing uses up its load.
 */
#include "engine/services/local/LocalAds.h"

#include "engine/core/Instance.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

class LocalVideo final : public RewardVideoAd, public Trackable {
public:
    LocalVideo(const AdRequest& request, LocalAds::CardMaker makeCard)
        : reward_{.verified = true, .amount = request.rewardCount, .name = request.rewardName},
          makeCard_(std::move(makeCard)) {}

    void SetLoadListener(std::shared_ptr<AdLoadListener> listener) override { loadListener_ = std::move(listener); }
    void SetInteractionListener(std::shared_ptr<AdInteractionListener> listener) override {
        listener_ = std::move(listener);
    }

    void Load() override {
        // Set before the listener hears of it, so that a handler may show the video straight away.
        ready_ = true;
        if (!loadListener_) return;
        loadListener_->OnLoaded(*this);
        loadListener_->OnCached(*this);
    }

    [[nodiscard]] bool IsReady() const override { return ready_; }

    void Show() override {
        if (!ready_ || !listener_) throw Error("A video was shown before it was loaded and listened to.");
        ready_ = false;
        if (makeCard_) card_ = makeCard_();
        StartTask(this, Play());
    }

private:
    Task<> Play() {
        listener_->OnAdShow(*this);
        float left = LocalAds::kVideoSeconds;
        // A missing card cannot be skipped, so the time then runs out in full. With frames of half
        // a second the card is told 3, 2.5 and so on down to 0.5, and the sixth frame ends the
        // loop.
        while (left > 0 && !(card_ && card_->WasSkipped())) {
            if (card_) card_->ShowTimeLeft(left);
            co_await NextFrame();
            left -= Instance<Time>().RealDelta();
        }
        // The time decides, not the card: a skip in the very frame that uses up the last of it
        // still earns the reward.
        if (left > 0) {
            listener_->OnSkippedVideo(*this);
        } else {
            listener_->OnVideoComplete(*this);
            listener_->OnRewardVerify(*this, reward_);
        }
        // The card goes first, so that a handler of the closing finds it off the screen.
        card_.reset();
        listener_->OnAdClose(*this);
    }

    AdReward reward_;
    LocalAds::CardMaker makeCard_;
    std::shared_ptr<AdLoadListener> loadListener_;
    std::shared_ptr<AdInteractionListener> listener_;
    std::unique_ptr<VideoCard> card_;
    bool ready_ = false;
};

}  // namespace

void LocalAds::Init(const AdConfig& /*config*/, std::shared_ptr<const AdController> /*controller*/,
                    std::function<void()> onInited) {
    inited_ = true;
    // Called before `Init` returns, so the caller must be ready for it by then.
    if (onInited) onInited();
}

std::unique_ptr<RewardVideoAd> LocalAds::CreateRewardVideo(const AdRequest& request) {
    return std::make_unique<LocalVideo>(request, makeCard_);
}

}  // namespace engine
