/*
 * Runs real requests against a loopback server, checking the body or the error text, and that a
 * request can be dropped while its server stays silent.
 */
#include "engine/platform/Http.h"

#include <gmock/gmock.h>

#include <latch>

#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

TEST(HttpTest, FetchesABodyOrSaysWhyNot) {
    test::LoopbackServer server;
    server.Serve("/a b#图", "twelve bytes");
    // The "#" has to be escaped, or it would begin a fragment and never reach the server.
    const std::string url = JoinUrl(server.Url(""), "a b#图");
    EXPECT_EQ(HttpRequest(url).Response().body, "twelve bytes");
    // The body is 12 bytes, one over this limit.
    EXPECT_THAT(HttpRequest(url, 60s, 11).Response().error, HasSubstr("more than"));
    EXPECT_THAT(HttpRequest(server.Url("/absent")).Response().error, HasSubstr("404"));
    EXPECT_FALSE(HttpRequest("file:///etc/passwd").Response().Ok());
}

TEST(HttpTest, ASilentServerIsGivenUpOnOrWalkedAwayFrom) {
    // Declared before the server so that it outlives the handlers waiting on it.
    std::latch testOver(1);
    test::LoopbackServer server;
    server.Handle("/silent", [&](httplib::Response&) { testOver.wait(); });
    {
        // With a one-hour timeout, a destructor that waited for the reply would hang the test
        // here.
        const HttpRequest abandoned(server.Url("/silent"), 1h);
        while (server.Hits("/silent") == 0) std::this_thread::yield();
        EXPECT_FALSE(abandoned.IsDone());
    }
    EXPECT_THAT(HttpRequest(server.Url("/silent"), 1s).Response().error, HasSubstr("Timeout"));
    testOver.count_down();
}

}  // namespace
}  // namespace engine
