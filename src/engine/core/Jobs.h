#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

/// Calls `body(begin, end)` on ranges that together cover [0, count), on the worker threads, and returns when all are
/// done. Up to `grain` items run on the caller's thread alone. The result must not depend on how the range is cut.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

/// One piece of work that runs beside the main thread until it is waited for.
class Job {
public:
    Job();
    ~Job();

    /// Waits for the previous piece, then starts this one.
    void Start(std::function<void()> work);
    /// Returns when the work is done, and throws what it threw. Does nothing when there is none.
    void Wait();

private:
    struct Group;
    std::unique_ptr<Group> group_;
};

/// While one exists, jobs use at most that many threads, the main thread included.
class ThreadLimit {
public:
    explicit ThreadLimit(int threads);

private:
    std::shared_ptr<void> control_;
};

}  // namespace engine
