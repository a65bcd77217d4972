/*
 * Runs work on oneTBB threads: a range in pieces, or one job beside the caller.
 */
#include "engine/core/Jobs.h"

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

#include "engine/core/Log.h"

namespace engine {

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body) {
    // A count of zero still calls the body, with an empty range.
    if (count <= grain) {
        body(0, count);
        return;
    }
    using Range = tbb::blocked_range<std::size_t>;
    tbb::parallel_for(Range(0, count, grain), [&](const Range& range) { body(range.begin(), range.end()); });
}

struct Job::Group : tbb::task_group {};

Job::Job() : group_(std::make_unique<Group>()) {}

Job::~Job() {
    // A task group must be waited for before it is destroyed, and Wait may throw.
    Guarded([this] { Wait(); });
}

void Job::Start(std::function<void()> work) {
    Wait();
    group_->run(std::move(work));
}

void Job::Wait() {
    group_->wait();
}

// Copies share the control, so the limit ends with the last.
ThreadLimit::ThreadLimit(int threads)
    : control_(std::make_shared<tbb::global_control>(tbb::global_control::max_allowed_parallelism, threads)) {}

}  // namespace engine
