/*
 * Makes the waits that tasks can await and runs the started tasks. `Start` links a task to its
 * `Suspension` and runs it to its first wait. `Resume` then polls that wait, once for ordinary
 * waits and once for those at the frame's end, and `Advance` continues the innermost coroutine.
 * Awaited tasks share the suspension of their caller, so one entry stands for a whole chain.
 */
#include "engine/core/Task.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Wait WaitOnClock(double (Time::*now)() const, float seconds) {
    const Time& time = Instance<Time>();
    // The end is fixed when the wait is made, not when it is awaited. The frame test makes even a
    // wait of 0 seconds last until a later frame.
    return {[&time, now, frame = time.Frame(), end = (time.*now)() + seconds] {
        return time.Frame() > frame && (time.*now)() >= end;
    }};
}
}  // namespace

Wait NextFrame() {
    return WaitRealSeconds(0);
}

Wait EndOfFrame() {
    return {[] { return true; }, true};
}

Wait WaitSeconds(float seconds) {
    return WaitOnClock(&Time::Now, seconds);
}

Wait WaitRealSeconds(float seconds) {
    return WaitOnClock(&Time::RealNow, seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

void StartTask(Task<> task) {
    Instance<TaskScheduler>().Start({}, std::move(task));
}

void StartTask(const Trackable* owner, Task<> task) {
    Instance<TaskScheduler>().Start(owner->GetLifetime(), std::move(task));
}

void TaskScheduler::Start(Lifetime owner, Task<> task) {
    running_.push_back({std::move(owner), std::move(task), {}});
    // Promises keep a pointer to this entry's suspension. A list never moves its elements, so the
    // pointer holds when further tasks are started.
    Running& running = running_.back();
    running.task.coroutine_.promise().suspension = &running.suspension;
    running.suspension.waiting = running.task.coroutine_;
    Advance(running);
}

void TaskScheduler::Resume(bool atFrameEnd) {
    const auto isOver = [](const Running& running) { return running.owner.IsOver() || running.task.coroutine_.done(); };
    for (Running& running : running_) {
        if (isOver(running) || running.suspension.atFrameEnd != atFrameEnd) continue;
        Guarded([&] {
            if (running.suspension.isReady()) Advance(running);
        });
    }
    // Entries go only after the loop, so no task is destroyed while it is running or being
    // iterated over.
    running_.remove_if(isOver);
}

void TaskScheduler::Advance(Running& running) {
    running.suspension.waiting.resume();
    // The promise has stored any exception that ended the task; `await_resume` throws it again for
    // `Guarded` to report.
    if (running.task.coroutine_.done()) Guarded([&] { running.task.await_resume(); });
}

}  // namespace engine
