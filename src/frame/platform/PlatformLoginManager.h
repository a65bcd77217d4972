#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Instance.h"
#include "engine/core/Task.h"
#include "engine/services/MainThread.h"
#include "frame/platform/PlatformSettings.h"

namespace frame {

/// Logs the player in and runs the play-time check for minors. The outcome never keeps anyone from starting the game.
class PlatformLoginManager : public engine::Trackable {
public:
    /// The player may play.
    engine::Event<> LoginCompleteCall;
    /// The player is not logged in.
    engine::Event<> LoginFailCall;
    /// Whether the latest check let the player in.
    bool hasCheckedAntiAddiction = false;

    [[nodiscard]] static PlatformLoginManager& Instance() { return engine::Instance<PlatformLoginManager>(); }

    /// The silent login at start-up, with the cached token. The outcome comes through the two events.
    engine::Task<> PlatformLogin();
    /// The interactive login. When the player cancels it, neither event is called.
    void OnPlatformLoginButtonClick();

    void InitPlatformSDK();
    void StartAntiAddiction();
    /// The result of a check; main thread only.
    void AntiAddictionCallback(int code, const std::string& errorMsg);
    void PlatformInitComplete();

private:
    engine::Task<> LoginInteractively();
    engine::Task<> CheckProfile();
    void Reject() const;

    std::string clientId_ = PlatformSettings::ClientId();
    std::string openId_;
    engine::MainThread mainThread_;
};

}  // namespace frame
