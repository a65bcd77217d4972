#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

struct HttpResponse {
    std::string body;
    std::string error;  ///< Why the request failed; empty when it succeeded.

    [[nodiscard]] bool Ok() const { return error.empty(); }
};

/// A GET over HTTP or HTTPS that runs in the background from its construction. Destroying it cancels it.
class HttpRequest {
public:
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20U;

    /// Fails when connecting, or any silence of the server, lasts `timeout`, or when the body outgrows `maxBytes`.
    explicit HttpRequest(std::string url, std::chrono::seconds timeout = std::chrono::seconds(60),
                         std::size_t maxBytes = kDefaultMaxBytes);

    [[nodiscard]] bool IsDone() const;
    /// Waits for the end, unless `IsDone`.
    [[nodiscard]] const HttpResponse& Response() const { return response_.get(); }

private:
    std::shared_future<HttpResponse> response_;
    std::jthread worker_;
};

/// `base` and the relative `path`, percent-encoded, with one "/" between them.
[[nodiscard]] std::string JoinUrl(std::string_view base, std::string_view path);

}  // namespace engine
