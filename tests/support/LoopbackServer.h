/*
 * Runs an HTTP server on a background thread while the object lives, answering GET requests from a
 * map of handlers keyed by path. Requests are counted per path, answered or not. The test's thread
 * and the server's threads share both maps under one mutex.
 */
#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace test {

/// A web server on this machine alone. The test's CMakeLists.txt must link PkgConfig::HTTPLIB.
class LoopbackServer {
public:
    using Handler = std::function<void(httplib::Response&)>;

    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handler handler;
            {
                const std::scoped_lock lock(mutex_);
                ++hits_[request.path];
                // Copied out so that the handler runs without the lock and may itself call Handle
                // or Hits. An unknown path yields an empty handler, hence 404.
                handler = handlers_[request.path];
            }
            response.status = handler ? 200 : 404;
            if (handler) handler(response);
        });
        // Binding before the thread starts means the port is known once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server_.stop(); }

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// The handler runs on one of the server's threads.
    void Handle(const std::string& path, Handler handler) {
        const std::scoped_lock lock(mutex_);
        handlers_[path] = std::move(handler);
    }
    void Serve(const std::string& path, const std::string& bytes) {
        Handle(path, [bytes](httplib::Response& response) { response.set_content(bytes, "application/octet-stream"); });
    }

    [[nodiscard]] int Hits(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        return hits_[path];
    }

private:
    std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, int> hits_;
    httplib::Server server_;
    int port_ = 0;
    // Declared last, so it is joined first, while the server and maps its thread uses still exist.
    std::jthread thread_;
};

}  // namespace test
