#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

/// The clocks of the frame, all in seconds. Reached as `Instance<Time>()`. "Game time" follows `timeScale`, "real time"
/// does not; both advance only by what the frame loop hands in, never by looking at a clock.
class Time {
public:
    static constexpr float kFixedStep = 0.02F;
    static constexpr float kLongestFrame = 0.1F;  ///< A frame that took longer counts as this long.

    /// Game seconds per real second; 0 pauses. A change shows in `Delta` from the next frame on.
    float timeScale = 1;
    /// The date and time. A driven run replaces it with one that follows its frames.
    std::function<std::chrono::system_clock::time_point()> wallClock = &std::chrono::system_clock::now;

    /// The length of this frame in game time.
    [[nodiscard]] float Delta() const { return delta_; }
    [[nodiscard]] float RealDelta() const { return realDelta_; }
    /// Game time since the start, this frame included.
    [[nodiscard]] double Now() const { return now_; }
    [[nodiscard]] double RealNow() const { return realNow_; }
    /// The number of this frame; 0 before the first.
    [[nodiscard]] std::int64_t Frame() const { return frame_; }

    /// Starts a frame of that real length.
    void BeginFrame(float realSeconds);
    /// True, and counts it off, while game time holds another whole fixed step.
    [[nodiscard]] bool TakeFixedStep();

private:
    float delta_ = 0;
    float realDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    double fixedNow_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
