/*
 * Runs each GET with libcurl on a thread of its own and hands the result over through a future.
 * `Get` sets up the transfer, `Perform` drives it while watching the stop token, and `Receive`
 * gathers the body up to its limit. Failures of the transfer come back as text in
 * `HttpResponse::error`. Destroying a request asks the thread to stop and waits for it to end.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <memory>

namespace engine {

namespace {

/// How soon a request notices that it was cancelled.
constexpr int kPollMilliseconds = 20;
constexpr long kMaxRedirects = 5;

struct Body {
    std::string bytes;
    std::size_t limit;
};

std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<Body*>(target);
    // `bytes` never outgrows `limit`, so the subtraction cannot wrap. Taking fewer bytes than
    // offered makes curl end the transfer with `CURLE_WRITE_ERROR`.
    if (size > body.limit - body.bytes.size()) return 0;
    body.bytes.append(data, size);
    return size;
}

// Uses the multi interface because it returns between steps, which lets the loop look at `stop`
// even while the server is silent.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int waiting = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &waiting);
    // A transfer that was stopped early has left no message and counts as aborted. The result is
    // copied now, since the message does not outlast the removal of the handle.
    const CURLcode result = done != nullptr ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse Get(const std::string& url, std::chrono::seconds timeout, std::size_t maxBytes,
                 const std::stop_token& stop) {
    Body body{{}, maxBytes};
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* transfer = owner.get();
    if (transfer == nullptr) return {{}, curl_easy_strerror(CURLE_FAILED_INIT)};
    const auto seconds = static_cast<long>(timeout.count());
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would not be safe beside other
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, seconds);
    // Less than one byte a second for the whole timeout ends the transfer. There is no limit on
    // the total time, so a slow but steady download can finish.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(transfer, stop);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // The status is looked at before the result, so an oversized error page is reported by its
    // status. It is 0 when no response came, and then the result tells why.
    if (status != 0 && status != 200) return {{}, fmt::format("The server answered with status {}", status)};
    if (result == CURLE_WRITE_ERROR) return {{}, "The server sent more than was expected"};
    if (result != CURLE_OK) return {{}, curl_easy_strerror(result)};
    return {std::move(body.bytes), {}};
}

}  // namespace

HttpRequest::HttpRequest(std::string url, std::chrono::seconds timeout, std::size_t maxBytes) {
    // A static is initialised once even with several threads, and here that happens before the
    // worker starts.
    [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::packaged_task<HttpResponse(std::stop_token)> get(
        [url = std::move(url), timeout, maxBytes](const std::stop_token& stop) {
            return Get(url, timeout, maxBytes, stop);
        });
    // The future must be taken before the task is moved into the thread. `std::jthread` passes its
    // own stop token to the task.
    response_ = get.get_future();
    worker_ = std::jthread(std::move(get));
}

bool HttpRequest::IsDone() const {
    return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    std::string url(base);
    if (!url.ends_with('/')) url += '/';
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // "/" stays as it is, so `path` may have several segments; a space becomes "%20". A "%" is
        // encoded as well, so `path` must not be encoded beforehand.
        const bool plain = std::isalnum(byte) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos;
        url += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return url;
}

}  // namespace engine
