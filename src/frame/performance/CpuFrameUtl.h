#pragma once

#include <deque>

#include "frame/MonoSingleton.h"
#include "frame/performance/Stopwatch.h"

namespace frame {

/// Spreads queued work over the frames, about 3 ms of it to each.
class CpuFrameUtl : public MonoSingleton<CpuFrameUtl> {
public:
    /// Queues `action`, and `call` for right after it. Starts at once when nothing is waiting.
    void deleget(engine::Callback<> action, engine::Callback<> call = {});

    Stopwatch stopWatch;

private:
    engine::Task<> RunSlices();

    std::deque<engine::Callback<>> actionList;
    std::deque<engine::Callback<>> actionCallList;
    bool isRuning = false;
};

}  // namespace frame
