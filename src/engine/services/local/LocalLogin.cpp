/*
 * Keeps one account's token in memory and, where there is a data folder, in a file. `Init` must
 * come first: it reads the file, and sets the client id that the profile's id is made from. The
 * tasks each wait a frame before they look at the token.
 */
#include "engine/services/local/LocalLogin.h"

#include <random>

#include "engine/core/Instance.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Four draws of eight hexadecimal digits, small ones padded with zeros. `Init` ignores a file of
// any other length, such as a truncated one.
constexpr std::size_t kTokenLength = 32;

std::optional<std::filesystem::path> TokenFile() {
    const auto& folder = Instance<Application>().dataFolder;
    return folder.empty() ? std::nullopt : std::optional(folder / "account");
}

/// Not from the game's random source: logging in must not change what a seed gives.
AccessToken NewToken() {
    std::random_device entropy;
    AccessToken token;
    while (token.value.size() < kTokenLength) token.value += fmt::format("{:08x}", entropy());
    return token;
}

}  // namespace

void LocalLogin::Init(const std::string& clientId) {
    clientId_ = clientId;
    const auto file = TokenFile();
    const auto cached = file ? ReadFile(*file) : std::nullopt;
    if (cached && cached->size() == kTokenLength) token_ = AccessToken{*cached};
}

Task<std::optional<AccessToken>> LocalLogin::CachedToken() {
    co_await NextFrame();
    co_return token_;
}

Task<AccessToken> LocalLogin::Login() {
    co_await NextFrame();
    const AccessToken token = token_.value_or(NewToken());
    // Saved before it is taken on, so that a write that throws leaves the state as it was. Without
    // a folder the token lasts until the program ends.
    if (const auto file = TokenFile()) WriteFileDurably(*file, token.value);
    token_ = token;
    co_return token;
}

Task<std::optional<Profile>> LocalLogin::FetchProfile() {
    co_await NextFrame();
    std::optional<Profile> profile;
    // The same client id and token give the same id at every start.
    if (token_) profile = Profile{Sha256(clientId_ + token_->value)};
    co_return profile;
}

void LocalLogin::Logout() {
    token_.reset();
    std::error_code ignored;
    if (const auto file = TokenFile()) std::filesystem::remove(*file, ignored);
}

}  // namespace engine
