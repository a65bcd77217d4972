#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace frame {

/// Measures the time that really passes, unlike the frame's clocks.
struct Stopwatch {
    using Clock = std::chrono::steady_clock;

    std::function<Clock::time_point()> now = &Clock::now;
    Clock::time_point start;

    void Restart() { start = now(); }
    /// Whole milliseconds.
    [[nodiscard]] std::int64_t ElapsedMilliseconds() const { return (now() - start) / std::chrono::milliseconds(1); }
};

}  // namespace frame
