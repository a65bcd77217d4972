/*
 * Checks when coroutines run: up to their first wait at once, then onward as frames pass. The
 * helpers append to the shared steps list, so its contents show how far each sequence came. Errors
 * are collected by the runtime and must be taken by the test.
 */
#include "engine/core/Task.h"

#include "engine/core/Time.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TaskTest : public test::RuntimeTest {
protected:
    Task<int> Slowly(int value) {
        auto frame = NextFrame();
        co_await frame;
        if (value < 0) throw Error("negative");
        co_return value;
    }

    Task<> Collect(int value) {
        steps.push_back(0);
        auto result = Slowly(value);
        // An error in Slowly is thrown again here, so the push is skipped and only the leading 0
        // remains.
        steps.push_back(co_await result);
    }

    Task<> After(Wait wait, int step) {
        co_await wait;
        steps.push_back(step);
    }

    std::vector<int> steps;
};

TEST_F(TaskTest, RunsItsFirstStepAtOnceAndAwaitsOthers) {
    StartTask(Collect(7));
    EXPECT_THAT(steps, ElementsAre(0));
    RunFrames();
    EXPECT_THAT(steps, ElementsAre(0, 7));
}

TEST_F(TaskTest, AnErrorEndsOnlyItsOwnSequence) {
    StartTask(Collect(-1));
    StartTask(Collect(5));
    RunFrames(2);
    EXPECT_THAT(steps, ElementsAre(0, 0, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(TaskTest, IsDroppedWithItsOwner) {
    auto owner = std::make_unique<Trackable>();
    StartTask(owner.get(), Collect(7));
    // The sequence is waiting for a frame when its owner goes, and is never resumed.
    owner.reset();
    RunFrames(2);
    EXPECT_THAT(steps, ElementsAre(0));
}

TEST_F(TaskTest, OnlyRealTimePassesInAPause) {
    Instance<Time>().timeScale = 0;
    StartTask(After(WaitSeconds(0.5F), 1));
    StartTask(After(WaitRealSeconds(0.5F), 2));
    RunSeconds(1);
    EXPECT_THAT(steps, ElementsAre(2));

    Instance<Time>().timeScale = 2;
    // At double speed 0.3 real seconds are 0.6 scaled ones, enough for the 0.5 that made no
    // progress during the pause.
    RunSeconds(0.3F);
    EXPECT_THAT(steps, ElementsAre(2, 1));
}

}  // namespace
}  // namespace engine
