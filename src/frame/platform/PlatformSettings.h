#pragma once

#include <string>

#include "engine/core/Instance.h"
#include "engine/platform/Settings.h"

/// What a publisher issues to the game. The defaults only have the right shape: the local providers ask for no more.
namespace frame::PlatformSettings {

inline constexpr const char* kChannel = "platform";

/// 18 lower-case letters and digits.
inline std::string ClientId() {
    return engine::Instance<engine::Settings>().Text("clientId", "varantislocal00000");
}
/// Seven digits.
inline int MediaId() {
    return engine::Instance<engine::Settings>().Number("mediaId", 1000000);
}
/// 64 letters and digits; a secret, so never logged.
inline std::string MediaKey() {
    return engine::Instance<engine::Settings>().Text("mediaKey", std::string(64, '0'));
}
/// Seven digits: the placement of the rewarded video.
inline int AdId() {
    return engine::Instance<engine::Settings>().Number("adId", 1000001);
}

}  // namespace frame::PlatformSettings
