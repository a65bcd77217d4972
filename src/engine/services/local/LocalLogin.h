#pragma once

#include "engine/services/LoginKit.h"

namespace engine {

/// One account that exists on this machine alone. Its token, a random name that unlocks nothing, is cached in the
/// data folder.
class LocalLogin final : public LoginKit {
public:
    void Init(const std::string& clientId) override;
    Task<std::optional<AccessToken>> CachedToken() override;
    Task<AccessToken> Login() override;
    Task<std::optional<Profile>> FetchProfile() override;
    void Logout() override;

private:
    std::string clientId_;
    std::optional<AccessToken> token_;
};

}  // namespace engine
