/*
 * Leads a login, cached or interactive, through a profile fetch to the compliance check, and
 * reports the outcome through the two events. Admission starts analytics and raises
 * LoginCompleteCall, while a missing profile or a refusal logs out and raises LoginFailCall.
 * InitPlatformSDK has to come before any login or check; PlatformLogin calls it itself.
 */
#include "frame/platform/PlatformLoginManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "frame/App.h"

namespace frame {

namespace {

engine::Services& Kits() {
    return engine::Instance<engine::Services>();
}

}  // namespace

void PlatformLoginManager::InitPlatformSDK() {
    engine::LogInfo("============== Platform InitPlatformSDK ============");
    Kits().login->Init(clientId_);
    Kits().compliance->Init({.gameId = clientId_, .showSwitchAccount = true, .useAgeRange = false});
    const engine::Callback<int, const std::string&> onResult{this, &PlatformLoginManager::AntiAddictionCallback};
    Kits().compliance->SetResultCallback([mainThread = mainThread_, onResult](int code, const std::string& message) {
        // Capturing by value copies the message, since the reference may end with the kit's
        // callback, before the main thread gets to it.
        mainThread.Run([=] { onResult(code, message); });
    });
}

engine::Task<> PlatformLoginManager::PlatformLogin() {
    InitPlatformSDK();
    std::optional<engine::AccessToken> token;
    // An exception leaves the token empty, so a failed read is treated like having no cached
    // token.
    try {
        token = co_await Kits().login->CachedToken();
    } catch (const std::exception&) {
        engine::LogInfo("platform failure token");
    }
    if (token) {
        StartAntiAddiction();
        co_return;
    }
    try {
        LoginFailCall();
    } catch (const std::exception&) {
        engine::LogInfo("用户登录取消或错误");
        LoginFailCall();
    }
}

void PlatformLoginManager::OnPlatformLoginButtonClick() {
    engine::StartTask(this, LoginInteractively());
}

engine::Task<> PlatformLoginManager::LoginInteractively() {
    try {
        co_await Kits().login->Login();
    } catch (const std::exception& error) {
        // Cancelling is the player's right, not a fault for the frame loop.
        engine::LogWarning(error.what());
        co_return;
    }
    StartAntiAddiction();
}

void PlatformLoginManager::StartAntiAddiction() {
    engine::StartTask(this, CheckProfile());
}

engine::Task<> PlatformLoginManager::CheckProfile() {
    std::optional<engine::Profile> profile;
    // A thrown error and an empty answer both leave the profile empty, and both end in Reject.
    try {
        profile = co_await Kits().login->FetchProfile();
    } catch (const std::exception& error) {
        engine::LogInfo(fmt::format("Get Profile Error：{0}", error.what()));
    }
    if (!profile) {
        Reject();
        co_return;
    }
    // Cleared before the check starts, so an earlier admission does not stand while the new result
    // is awaited, and a quick answer is not overwritten.
    hasCheckedAntiAddiction = false;
    Kits().compliance->StartCheck(profile->unionId);
}

void PlatformLoginManager::AntiAddictionCallback(int code, const std::string& /*errorMsg*/) {
    namespace Code = engine::ComplianceCode;
    switch (code) {
        case Code::kAdmitted:
            hasCheckedAntiAddiction = true;
            PlatformInitComplete();
            break;
        case Code::kLoggedOut:
        case Code::kSwitchAccount:
        case Code::kCheckAbandoned: Reject(); break;
        // These two results raise neither event, do not log the player out and leave the flag as
        // it was.
        case Code::kAgeRestricted:
        case Code::kNetworkError: break;
        default: engine::LogInfo("Other"); break;
    }
}

void PlatformLoginManager::PlatformInitComplete() {
    // The editor skips analytics but still gets LoginCompleteCall, so the rest of the login can
    // run there.
    if (!App::Inst().isEditor) {
        Kits().analytics->Init(
            {.clientId = clientId_, .channel = PlatformSettings::kChannel, .gameVersion = "", .isHomeRegion = true});
        Kits().analytics->SetUser(openId_);
    }
    LoginCompleteCall();
    engine::LogInfo("===== Platform PlatformInitComplete! =====");
}

void PlatformLoginManager::Reject() const {
    // The logout comes before the event, so that it cannot undo a new login started by one of the
    // event's handlers.
    Kits().login->Logout();
    LoginFailCall();
}

}  // namespace frame
