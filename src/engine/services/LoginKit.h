#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace engine {

struct AccessToken {
    std::string value;
};

struct Profile {
    std::string unionId;
};

/// A publisher's account service. Its tasks go on on the main thread, and throw `Error` when they fail.
class LoginKit {
public:
    virtual ~LoginKit() = default;

    virtual void Init(const std::string& clientId) = 0;
    /// The token of an earlier login on this device, if there was one.
    virtual Task<std::optional<AccessToken>> CachedToken() = 0;
    /// Asks the player to log in. Fails when the player cancels.
    virtual Task<AccessToken> Login() = 0;
    /// Of the player who is logged in.
    virtual Task<std::optional<Profile>> FetchProfile() = 0;
    virtual void Logout() = 0;
};

}  // namespace engine
