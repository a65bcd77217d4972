/*
 * Drives the login manager against fake login, compliance and analytics kits and checks what it
 * reports to its listeners. Both listeners append to one string, so a case can tell silence from
 * one report or two. A login runs as a task over a few frames; the compliance result then comes in
 * from another thread, and the tests look at its effect before and after the next frame.
 */
#include "frame/platform/PlatformLoginManager.h"

#include <thread>

#include "frame/App.h"
#include "support/FakeServices.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using engine::Services;
using Answer = test::FakeLogin::Answer;
using ::testing::Contains;
using ::testing::ElementsAre;

class PlatformLoginManagerTest : public test::RuntimeTest {
protected:
    PlatformLoginManagerTest() {
        // Appending rather than assigning makes a repeated report visible: two completions would
        // read "completecomplete".
        manager.LoginCompleteCall.Add([this] { outcome += "complete"; });
        manager.LoginFailCall.Add([this] { outcome += "fail"; });
    }

    void LogInSilently() {
        outcome.clear();
        login.logouts = 0;
        // The login is a task, so it needs frames to pass through the token, the profile and the
        // start of the check.
        engine::StartTask(manager.PlatformLogin());
        RunFrames(5);
    }

    test::FakeLogin& login = test::UseKit<test::FakeLogin>(&Services::login);
    test::FakeCompliance& compliance = test::UseKit<test::FakeCompliance>(&Services::compliance);
    test::FakeAnalytics& analytics = test::UseKit<test::FakeAnalytics>(&Services::analytics);
    PlatformLoginManager& manager = PlatformLoginManager::Instance();
    std::string outcome;
};

TEST_F(PlatformLoginManagerTest, EachResultOfTheCheckIsActedOnOnTheMainThread) {
    const struct {
        int code;
        const char* outcome;
        int logouts;
    } cases[] = {{1000, "fail", 1}, {1001, "fail", 1}, {9002, "fail", 1},   {1100, "", 0},
                 {1200, "", 0},     {1030, "", 0},     {500, "complete", 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.code);
        LogInSilently();
        // Joined at once, so the code has been delivered before the next line; the outcome must
        // still be empty until a frame runs.
        std::jthread([&] { compliance.report(expected.code, ""); }).join();
        EXPECT_EQ(outcome, "");
        RunFrames();
        EXPECT_EQ(outcome, expected.outcome);
        EXPECT_EQ(login.logouts, expected.logouts);
        // LogInSilently resets neither of these two values, so the row for 500 stands last: a row
        // after it could still see what 500 set.
        EXPECT_EQ(analytics.config.has_value(), expected.code == 500);
        EXPECT_EQ(manager.hasCheckedAntiAddiction, expected.code == 500);
    }
    // The log runs on over all seven cases, and exactly one of the codes may leave this line.
    EXPECT_EQ(std::ranges::count(logLines, "Other"), 1);
    EXPECT_EQ(analytics.config.value().channel, "platform");
}

TEST_F(PlatformLoginManagerTest, WithoutATokenOrAProfileNoCheckStarts) {
    const struct {
        Answer cached;
        Answer profile;
        int logouts;
    } cases[] = {{Answer::No, Answer::Yes, 0},
                 {Answer::Error, Answer::Yes, 0},
                 {Answer::Yes, Answer::No, 1},
                 {Answer::Yes, Answer::Error, 1}};
    // A login without a token has nothing to log out of; one that has a token but gets no profile
    // is logged out once.
    for (const auto& given : cases) {
        login.cached = given.cached;
        login.profile = given.profile;
        LogInSilently();
        EXPECT_EQ(outcome, "fail");
        EXPECT_EQ(login.logouts, given.logouts);
    }
    EXPECT_TRUE(compliance.checked.empty());
    EXPECT_THAT(logLines, Contains("platform failure token"));
    EXPECT_THAT(logLines, Contains("Get Profile Error：refused"));
}

TEST_F(PlatformLoginManagerTest, ACancelledLoginReportsNothingAndMayBeRepeated) {
    for (const Answer answer : {Answer::Error, Answer::Yes}) {
        login.login = answer;
        manager.OnPlatformLoginButtonClick();
        RunFrames(5);
    }
    // No compliance result is sent here, so even the second, successful login stays silent; its
    // one check shows that the first try blocked nothing.
    EXPECT_EQ(outcome, "");
    EXPECT_THAT(compliance.checked, ElementsAre("union"));
}

TEST_F(PlatformLoginManagerTest, TheEditorIsAdmittedWithoutAnalytics) {
    App::Inst().isEditor = true;
    manager.AntiAddictionCallback(500, "");
    EXPECT_EQ(outcome, "complete");
    EXPECT_FALSE(analytics.config);
}

}  // namespace
}  // namespace frame
