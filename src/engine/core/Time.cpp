/*
 * Advances the real and game clocks by a capped frame length and hands out game time in fixed
 * steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
    realDelta_ = std::clamp(realSeconds, 0.0F, kLongestFrame);
    delta_ = realDelta_ * timeScale;
    realNow_ += realDelta_;
    now_ += delta_;
    ++frame_;
}

bool Time::TakeFixedStep() {
    // With 0.05 seconds of game time, two calls succeed and 0.01 stays for later frames.
    if (fixedNow_ + kFixedStep > now_) return false;
    fixedNow_ += kFixedStep;
    return true;
}

}  // namespace engine
