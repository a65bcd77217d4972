/*
 * Turns the ad kit's listener calls into log lines and plain function calls. Every event is
 * logged; closing, reward verification and a loading error also call a function given at
 * construction, directly on the calling thread. Log text is formatted at once, while the ad is at
 * hand, and only the finished line goes to the main thread.
 */
#include "frame/platform/AdAdapters.h"

#include "engine/core/Log.h"

namespace frame {

namespace {

/// The log belongs to the main thread.
void LogFromKit(const engine::MainThread& mainThread, std::string line) {
    // The lambda owns the text, so it does not depend on the caller's string when it runs.
    mainThread.Run([line = std::move(line)] { engine::LogInfo(line); });
}

std::string_view TypeName(const engine::Ad& ad) {
    return ad.Type() == engine::AdType::RewardVideo ? "RewardVideo" : "Ad";
}

std::string_view BoolText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// Both functions are called without a test, and an empty std::function throws
// std::bad_function_call, so both must be set.
RewardVideoInteractionListener::RewardVideoInteractionListener(engine::MainThread mainThread,
                                                               std::function<void()> onAdCloseCall,
                                                               std::function<void()> onVideoRewardCall)
    : mainThread_(std::move(mainThread)),
      onAdCloseCall_(std::move(onAdCloseCall)),
      onVideoRewardCall_(std::move(onVideoRewardCall)) {}

void RewardVideoInteractionListener::OnAdShow(const engine::Ad& ad) {
    Log(ad, "OnAdShow");
}

void RewardVideoInteractionListener::OnAdClose(const engine::Ad& ad) {
    // The call comes last: once it is made, the main thread may free the ad.
    Log(ad, "OnAdClose");
    onAdCloseCall_();
}

// Completion, errors and skipping are only logged. The owner learns of the end from OnAdClose
// alone, and of the reward from OnRewardVerify alone.
void RewardVideoInteractionListener::OnVideoComplete(const engine::Ad& ad) {
    Log(ad, "OnVideoComplete");
}

void RewardVideoInteractionListener::OnVideoError(const engine::Ad& ad) {
    Log(ad, "OnVideoError");
}

// Nothing here ties the reward to the closing, so the owner must not assume an order from this
// class; a repeated verification repeats the call.
void RewardVideoInteractionListener::OnRewardVerify(const engine::Ad& ad, const engine::AdReward& reward) {
    Log(ad, fmt::format("OnRewardVerify verified: {} amount: {} name: {} code: {} message: {}",
                        BoolText(reward.verified), reward.amount, reward.name, reward.code, reward.message));
    onVideoRewardCall_();
}

void RewardVideoInteractionListener::OnSkippedVideo(const engine::Ad& ad) {
    Log(ad, "OnSkippedVideo");
}

void RewardVideoInteractionListener::OnAdClick(const engine::Ad& ad) {
    Log(ad, "OnAdClick");
}

void RewardVideoInteractionListener::Log(const engine::Ad& ad, std::string_view what) const {
    LogFromKit(mainThread_, fmt::format("{} {}", TypeName(ad), what));
}

RewardVideoLoadListener::RewardVideoLoadListener(engine::MainThread mainThread, std::function<void()> loadFailedCall)
    : mainThread_(std::move(mainThread)), loadFailedCall_(std::move(loadFailedCall)) {}

void RewardVideoLoadListener::OnError(int code, const std::optional<std::string>& message) {
    loadFailedCall_();
    // A missing message is written as NULL, so code 5 without one ends in "code: 5 message: NULL".
    LogFromKit(mainThread_,
               fmt::format("加载激励视频错误! 错误 code: {0} message: {1}", code, message.value_or("NULL")));
}

void RewardVideoLoadListener::OnLoaded(const engine::Ad& ad) {
    LogStage(ad, "Load");
}

void RewardVideoLoadListener::OnCached(const engine::Ad& ad) {
    LogStage(ad, "Cached");
}

void RewardVideoLoadListener::LogStage(const engine::Ad& ad, std::string_view stage) const {
    // The thread is tested here and not in the posted lambda, so the line tells where the kit made
    // its call.
    LogFromKit(mainThread_, fmt::format("{}素材 {} 完毕! ad != null: True Thread On MainThread: {}", TypeName(ad),
                                        stage, BoolText(mainThread_.IsCurrent())));
}

}  // namespace frame
