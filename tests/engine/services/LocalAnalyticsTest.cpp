/*
 * Checks that the local analytics file stays within its size cap, holds whole events and does not
 * let a failed write reach the caller.
 */
#include "engine/services/local/LocalAnalytics.h"

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using LocalAnalyticsTest = test::RuntimeTest;

TEST_F(LocalAnalyticsTest, TheFileKeepsTheNewestWholeEventsWithinItsCap) {
    Instance<Application>().dataFolder = folder.Path();
    const auto file = folder.Path() / LocalAnalytics::kFileName;
    LocalAnalytics analytics;
    for (int i = 0; i < 600; ++i) {
        // The quote and line break must be escaped, or one event would spread over two lines and
        // fail to parse below.
        analytics.TrackEvent("#Event", {{"#number", i}, {"#flag", true}, {"#text", "\"\n" + std::string(1000, 'x')}});
        ASSERT_LE(file_size(file), LocalAnalytics::kMaxBytes);
    }
    std::ifstream lines(file);
    std::vector<int> numbers;
    for (std::string line; std::getline(lines, line);) {
        numbers.push_back(JsonDocument(line).Root()["properties"]["#number"].AsInt());
    }
    // This also guards `back` and `front` against an empty list.
    ASSERT_GT(numbers.size(), 100U);
    EXPECT_EQ(numbers.back(), 599);
    // The kept numbers run without a gap up to 599: 150 lines would have to begin at 450.
    EXPECT_EQ(numbers.front(), 600 - static_cast<int>(numbers.size()));
}

TEST_F(LocalAnalyticsTest, AnUnwritableFileCostsOnlyTheEvent) {
    // The folder is never created, so the file cannot be opened.
    Instance<Application>().dataFolder = folder.Path() / "absent";
    LocalAnalytics().TrackEvent("#Event", {});
    EXPECT_THAT(logLines, ::testing::ElementsAre(::testing::HasSubstr("#Event was not recorded")));
}

}  // namespace
}  // namespace engine
