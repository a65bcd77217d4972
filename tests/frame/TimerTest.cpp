/*
 * Checks timers, work spread over frames, the frame rate meter and the stopwatch log. Time moves
 * when a test runs frames or steps the runtime, and the work queue gets a clock of its own, so the
 * expected counts are exact. TimerUtl treats equal callbacks as one registration, and several
 * tests depend on that.
 */
#include "engine/core/Time.h"
#include "frame/App.h"
#include "frame/performance/CpuFrameUtl.h"
#include "frame/performance/FPSUtl.h"
#include "frame/performance/StopwatchUtl.h"
#include "frame/timers/TimerUtl.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

int freeCalls = 0;
void CountFreely() {
    ++freeCalls;
}

class TimerTest : public test::RuntimeTest, public engine::Trackable {
public:
    void Count() { ++calls; }

    TimerUtl& timers = TimerUtl::Inst();
    const TimerUtl::TimerCall count{this, &TimerTest::Count};
    int calls = 0;
};

TEST_F(TimerTest, CallsAsOftenAsAsked) {
    const struct {
        int repeat;
        bool nowCall;
        float timeScale;
        int expected;
    } cases[] = {{0, false, 1, 1},   {1, true, 1, 2},   {3, false, 1, 3},   {-1, false, 1, 10},
                 {-1, false, 2, 20}, {-1, false, 0, 0}, {-2, false, 1, 456}};
    for (const auto& [repeat, nowCall, timeScale, expected] : cases) {
        calls = 0;
        engine::Instance<engine::Time>().timeScale = timeScale;
        // Registering count again replaces the timer of the previous case, which may still be
        // running and would otherwise add to the calls.
        timers.Regist(1, repeat, count, nowCall);
        RunSeconds(10.1F);
        EXPECT_EQ(calls, expected) << "repeat " << repeat << " at scale " << timeScale;
    }
}

TEST_F(TimerTest, RegisteringAnEqualCallbackStartsItAfresh) {
    timers.Regist(1, 1, count);
    RunSeconds(0.8F);
    // Built anew from the same object and method, so it equals count. The timer restarts at 0.8 s,
    // and at 1.6 s it has run for just 0.8 s, hence no call yet.
    timers.Regist(1, 1, {this, &TimerTest::Count});
    RunSeconds(0.8F);
    EXPECT_EQ(calls, 0);
    RunSeconds(2);
    EXPECT_EQ(calls, 1);

    timers.Regist(1, TimerUtl::kForever, &CountFreely);
    timers.Regist(1, TimerUtl::kForever, &CountFreely);
    RunSeconds(1.1F);
    // Two registrations of the same function make one timer, so one call comes after 1.1 s and not
    // two.
    EXPECT_EQ(freeCalls, 1);
    timers.UnRegist(&CountFreely);
    RunSeconds(2);
    EXPECT_EQ(freeCalls, 1);
}

TEST_F(TimerTest, AllThatAreDueInAStepAreCalledByPriority) {
    std::string order;
    const TimerUtl::TimerCall removed = [&] { order += 'r'; };
    timers.Regist(0.1F, 1, [&](TimerVO& timer) { order += timer.isComplete ? 'a' : '?'; });
    timers.Regist(0.1F, TimerUtl::kForever, removed);
    // Runs first through its priority of 5. It removes the other callback in the step where both
    // are due; that one is still called once, then no more, which gives "par".
    const auto first = [&] {
        order += 'p';
        timers.UnRegist(removed);
    };
    timers.Regist(0.1F, 1, first, false, 5);
    RunSeconds(1);
    EXPECT_EQ(order, "par");
}

TEST_F(TimerTest, QueuedWorkGetsAboutThreeMillisecondsAFrame) {
    Stopwatch::Clock::time_point now;
    auto& slicer = CpuFrameUtl::Inst();
    slicer.stopWatch.now = [&] { return now; };
    // Each job moves the fake clock by 2 ms. One is done as soon as it is queued; after that a
    // frame starts a second job at 2 ms and stops at 4 ms, giving 1, 3, 5 and 6.
    for (int i = 0; i < 6; ++i) slicer.deleget([&] { now += std::chrono::milliseconds(2); }, [this] { Count(); });

    for (const int done : {1, 3, 5, 6, 6}) {
        EXPECT_EQ(calls, done);
        RunFrames();
    }
}

TEST_F(TimerTest, TheFrameRateIsMeasuredInRealTime) {
    engine::Instance<engine::Time>().timeScale = 2;
    const auto& meter = FPSUtl::Inst();
    // The first 100 steps run at 100 frames a second, and the meter has to forget them. Counting
    // scaled time would halve the result to 22.5.
    for (int i = 0; i < 400; ++i) runtime->Step(i < 100 ? 0.01F : 1.0F / 45);
    EXPECT_NEAR(meter.fps, 45, 0.1F);
    EXPECT_TRUE(meter.IsNormal() && !meter.IsGood());
}

TEST_F(TimerTest, ASectionIsTimedOnlyWhenDebuggingAndOnlyOnceStarted) {
    StopwatchUtl::StartWatch("boot");
    StopwatchUtl::StopWatch("boot");
    App::Inst().isDebug = true;
    // The start came while debugging was off and was not recorded, so this stop has nothing to
    // log.
    StopwatchUtl::StopWatch("boot");
    StopwatchUtl::StopWatch("never");
    StopwatchUtl::StartWatch("tables");
    StopwatchUtl::StopWatch("tables");
    EXPECT_THAT(logLines, testing::ElementsAre(testing::MatchesRegex(
                              R"(=== Framework === : <color=#4c7dfc>    === tables === [0-9]+ ms</color>)")));
}

}  // namespace
}  // namespace frame
