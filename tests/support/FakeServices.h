/*
 * Fakes of the engine's service kits, which record what they are asked and answer as the test has
 * set them. A test installs one with UseKit, keeps the reference, and then sets its fields or
 * calls the callbacks it has stored.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/services/Services.h"

namespace test {

/// Puts a new fake in place of one of the kits: `auto& analytics = UseKit<FakeAnalytics>(&Services::analytics)`.
template <class Fake, class Kit>
Fake& UseKit(std::unique_ptr<Kit> engine::Services::*kit) {
    // The assignment destroys the kit that was there, so a reference from an earlier UseKit on the
    // same member dangles. The cast holds because the object was just made as a Fake.
    return static_cast<Fake&>(*(engine::Instance<engine::Services>().*kit = std::make_unique<Fake>()));
}

struct FakeAnalytics final : engine::AnalyticsKit {
    // Empty until Init is called, so it also tells whether that happened.
    std::optional<engine::AnalyticsConfig> config;
    /// As `#LevelFailed {"#levelId":3}`.
    std::vector<std::string> events;

    void Init(const engine::AnalyticsConfig& given) override { config = given; }
    void SetUser(const std::string& /*userId*/) override {}
    void TrackEvent(std::string_view name, const engine::EventProperties& properties) override {
        events.push_back(std::string(name) + ' ' + engine::ToJsonText(properties));
    }
};

struct FakeLogin final : engine::LoginKit {
    enum class Answer { Yes, No, Error };

    Answer cached = Answer::Yes;
    Answer login = Answer::Yes;
    Answer profile = Answer::Yes;
    bool stalls = false;
    int logouts = 0;

    void Init(const std::string& /*clientId*/) override {}
    engine::Task<std::optional<engine::AccessToken>> CachedToken() override {
        return Reply(cached, engine::AccessToken{"token"});
    }
    engine::Task<engine::AccessToken> Login() override {
        auto reply = Reply(login, engine::AccessToken{"token"});
        const auto token = co_await reply;
        // Login cannot return an empty result, so No fails as well as Error: value() throws
        // std::bad_optional_access on the nullopt.
        co_return token.value();
    }
    engine::Task<std::optional<engine::Profile>> FetchProfile() override {
        return Reply(profile, engine::Profile{"union"});
    }
    void Logout() override { ++logouts; }

private:
    // Answers one frame later at the earliest, and not while `stalls` is set. The answer is copied
    // at the call, so changing the field later does not affect a reply under way, but `stalls` is
    // read again after each frame. The fake must therefore outlive its pending replies.
    template <class T>
    engine::Task<std::optional<T>> Reply(Answer answer, T value) {
        do {
            co_await engine::NextFrame();
        } while (stalls);
        if (answer == Answer::Error) throw engine::Error("refused");
        co_return answer == Answer::Yes ? std::optional(value) : std::nullopt;
    }
};

/// Reports nothing until the test calls `report`.
struct FakeCompliance final : engine::ComplianceKit {
    // Set by SetResultCallback, so the test can call it only after the code under test has
    // registered.
    ResultCallback report;
    std::vector<std::string> checked;

    void Init(const engine::ComplianceConfig& /*config*/) override {}
    void SetResultCallback(ResultCallback callback) override { report = std::move(callback); }
    void StartCheck(const std::string& unionId) override { checked.push_back(unionId); }
};

/// Does nothing until the test sets a flag or calls a listener.
struct FakeAds final : engine::AdKit {
    struct Video final : engine::RewardVideoAd {
        std::shared_ptr<engine::AdLoadListener> loading;
        std::shared_ptr<engine::AdInteractionListener> showing;
        bool ready = false;
        bool shown = false;

        void SetLoadListener(std::shared_ptr<engine::AdLoadListener> listener) override { loading = listener; }
        void Load() override {}
        // A video can be shown once: after Show it is no longer ready, even if `ready` stays true.
        [[nodiscard]] bool IsReady() const override { return ready && !shown; }
        void SetInteractionListener(std::shared_ptr<engine::AdInteractionListener> listener) override {
            showing = listener;
        }
        void Show() override { shown = true; }
    };

    std::vector<engine::AdConfig> inits;
    // True from the start, whether or not Init was called. Init does not call onInited, so a test
    // of the waiting state sets this to false.
    bool inited = true;
    int permissionRequests = 0;
    std::vector<engine::AdRequest> requests;
    // The caller of CreateRewardVideo owns the video, so this pointer is good only while that
    // caller keeps it.
    Video* newest = nullptr;

    void Init(const engine::AdConfig& config, std::shared_ptr<const engine::AdController> /*controller*/,
              std::function<void()> /*onInited*/) override {
        inits.push_back(config);
    }
    [[nodiscard]] bool IsInited() const override { return inited; }
    void RequestPermissionsIfNecessary() override { ++permissionRequests; }
    std::unique_ptr<engine::RewardVideoAd> CreateRewardVideo(const engine::AdRequest& request) override {
        requests.push_back(request);
        auto video = std::make_unique<Video>();
        newest = video.get();
        return video;
    }
};

}  // namespace test
