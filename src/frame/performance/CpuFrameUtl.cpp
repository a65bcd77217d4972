/*
 * Runs queued pairs of callbacks in order, in a coroutine that waits for the next frame once its
 * slice of time is used up. The two deques grow and shrink together, so equal positions belong to
 * one pair.
 */
#include "frame/performance/CpuFrameUtl.h"

#include "engine/core/Log.h"

namespace frame {

namespace {
constexpr int kSliceMilliseconds = 3;
}

void CpuFrameUtl::deleget(engine::Callback<> action, engine::Callback<> call) {
    actionList.push_back(std::move(action));
    actionCallList.push_back(std::move(call));
    if (!isRuning) engine::StartTask(this, RunSlices());
}

engine::Task<> CpuFrameUtl::RunSlices() {
    isRuning = true;
    while (!actionList.empty()) {
        stopWatch.Restart();
        // Time is checked only between pairs, so each slice runs at least one, and a long pair
        // overruns it.
        do {
            engine::Guarded(actionList.front());
            engine::Guarded(actionCallList.front());
            actionList.pop_front();
            actionCallList.pop_front();
        } while (!actionList.empty() && stopWatch.ElapsedMilliseconds() <= kSliceMilliseconds);

        auto nextFrame = engine::NextFrame();
        co_await nextFrame;
    }
    isRuning = false;
}

}  // namespace frame
