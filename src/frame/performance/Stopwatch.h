#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace frame {

/// Measures the time that really passes, unlike the frame's clocks.
struct Stopwatch {
    using Clock = std::chrono::steady_clock;

    std::function<Clock::time_point()> now = &Clock::now;
    Clock::time_point start;
    std::optional<Clock::time_point> stop;

    void Restart() {
        start = now();
        stop.reset();
    }
    void Stop() { stop = stop.value_or(now()); }
    /// Whole milliseconds.
    [[nodiscard]] std::int64_t ElapsedMilliseconds() const {
        return (stop.value_or(now()) - start) / std::chrono::milliseconds(1);
    }
};

}  // namespace frame
