/*
 * Exercises rewarded videos and event tracking against fake ad and analytics kits. Each request
 * adds its caller's name with "yes" or "no" to one list, which shows who was answered, how often
 * and in what order. The tests play the kit's part by hand: they mark the newest video ready, let
 * a frame show it and close it from another thread, and the answer is due in the frame after that.
 */
#include "frame/platform/PlatformManager.h"

#include <thread>

#include "engine/core/Time.h"
#include "frame/App.h"
#include "support/FakeServices.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using engine::Services;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PlatformManagerTest : public test::RuntimeTest {
protected:
    // The 10 is the longest wait for a video, in seconds of game time. An empty caller leaves a
    // bare "yes" or "no".
    void Request(const std::string& caller = "") {
        PlatformManager::Inst().PlayRewardVideoAd(
            [this, caller](bool rewarded) { results.push_back(caller + (rewarded ? "yes" : "no")); }, 10);
    }

    /// Lets the newest video become ready and show, and closes it on a thread of the kit's.
    void Watch(bool toTheEnd) {
        // A request must have created a video before this is called.
        auto& video = *ads.newest;
        video.ready = true;
        RunFrames();
        ASSERT_TRUE(video.shown);
        // The thread is joined when this scope ends, so the kit's calls have all been made when
        // Watch returns, but no frame has run since.
        std::jthread kit([&] {
            // The reward is verified before the close; a close without it counts as "no".
            if (toTheEnd) video.showing->OnRewardVerify(video, {});
            video.showing->OnAdClose(video);
        });
    }

    test::FakeAds& ads = test::UseKit<test::FakeAds>(&Services::ads);
    test::FakeAnalytics& analytics = test::UseKit<test::FakeAnalytics>(&Services::analytics);
    std::vector<std::string> results;
};

TEST_F(PlatformManagerTest, TheDebugSwitchKeepsEventsAndVideosFromTheKits) {
    const engine::EventProperties properties{{PlatformEventProperty::levelId, 3},
                                             {PlatformEventProperty::isFirstComplete, true},
                                             {PlatformEventProperty::totalLevelTime, 1.5F}};
    // The properties come out in the order of their names, not as given above, with "#" put before
    // the event and each name.
    const std::string event = R"(#LevelComplete {"#isFirstComplete":true,"#levelId":3,"#totalLevelTime":1.5})";
    for (const bool debug : {false, true}) {
        App::Inst().isDebug = debug;
        PlatformManager::Inst().TrackEvent(PlatformEventName::LevelComplete, properties);
        // The list still holds one event after the second pass, because the debug pass writes to
        // the log instead.
        EXPECT_THAT(analytics.events, ElementsAre(event));
    }
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("TrackEvent:" + event)));
    // Debug is still on from the last pass, so the request is answered at once and no video is
    // loaded.
    Request();
    EXPECT_THAT(results, ElementsAre("yes"));
    EXPECT_THAT(ads.requests, IsEmpty());
}

TEST_F(PlatformManagerTest, TheResultComesOnceOnTheMainThreadAndTheNextVideoIsPreloaded) {
    Request();
    RunSeconds(3);
    Watch(true);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(logLines, ElementsAre()) << "The log belongs to the main thread.";
    RunFrames();
    EXPECT_THAT(results, ElementsAre("yes"));
    EXPECT_THAT(logLines, Contains("RewardVideo OnAdClose"));
    // The second request is the preload that follows the close; nobody has asked for that video
    // yet.
    ASSERT_EQ(ads.requests.size(), 2U);

    ads.newest->ready = true;
    // A ready preload must wait for a request, however long it has been there.
    RunSeconds(1);
    EXPECT_FALSE(ads.newest->shown);
    Request();
    Watch(false);
    RunSeconds(1);
    EXPECT_THAT(results, ElementsAre("yes", "no"));
}

TEST_F(PlatformManagerTest, TheWaitRunsOnGameTimeAndEndsInSilence) {
    auto& timeScale = engine::Instance<engine::Time>().timeScale;
    Request("late ");
    // Just past the wait of 10 seconds: the video that becomes ready now comes too late, and its
    // caller hears nothing, not even "no".
    RunSeconds(10.1F);
    ads.newest->ready = true;
    RunSeconds(1);
    EXPECT_FALSE(ads.newest->shown);

    ads.newest->ready = false;
    // With game time stopped, the 30 seconds below use up none of the wait.
    timeScale = 0;
    Request("replaced ");
    // A newer request takes the place of the waiting one, whose callback is dropped; one video
    // gives one answer.
    Request("paused ");
    RunSeconds(30);
    Watch(true);
    RunFrames();
    EXPECT_THAT(results, ElementsAre("paused yes"));
}

TEST_F(PlatformManagerTest, AStalledKitIsInitialisedOnceWithTheSettings) {
    engine::Instance<engine::Settings>().Set("mediaKey", "key");
    engine::Instance<engine::Settings>().Set("adId", "7654321");
    ads.inited = false;
    for (int request = 0; request < 2; ++request) {
        Request();
        // The kit does not come up in these seconds, and the second request must not start it
        // again.
        RunSeconds(6);
    }
    ASSERT_EQ(ads.inits.size(), 1U);
    EXPECT_EQ(ads.inits[0].mediaKey, "key");
    EXPECT_THAT(ads.requests, IsEmpty());

    ads.inited = true;
    // The kit is ready now, so one frame is enough to ask for permissions and send the load that
    // was held back.
    RunFrames();
    EXPECT_EQ(ads.permissionRequests, 1);
    ASSERT_EQ(ads.requests.size(), 1U);
    EXPECT_EQ(ads.requests[0].spaceId, 7654321);
}

TEST_F(PlatformManagerTest, AFailedLoadIsTriedAgainByTheNextRequest) {
    Request("failed ");
    std::jthread([this] { ads.newest->loading->OnError(7, std::nullopt); }).join();
    // Longer than the wait, so the first request ends unanswered. No load is repeated meanwhile:
    // the count below reaches 2 through the second request.
    RunSeconds(11);
    EXPECT_THAT(logLines, ElementsAre("加载激励视频错误! 错误 code: 7 message: NULL"));
    Request("second ");
    ASSERT_EQ(ads.requests.size(), 2U);
    Watch(true);
    RunFrames();
    EXPECT_THAT(results, ElementsAre("second yes"));
}

TEST_F(PlatformManagerTest, ACallbackThatAsksAgainAndThrowsIsNeitherRepeatedNorLost) {
    PlatformManager::Inst().PlayRewardVideoAd([this](bool) {
        // The new request is made from inside the callback of the old one, before the throw, so it
        // must survive the error.
        Request("again ");
        throw engine::Error("broken screen");
    });
    Watch(true);
    // Several frames, to show that the throwing callback is run once and leaves one error, not one
    // a frame.
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken screen")));
    Watch(false);
    RunFrames();
    EXPECT_THAT(results, ElementsAre("again no"));
}

}  // namespace
}  // namespace frame
