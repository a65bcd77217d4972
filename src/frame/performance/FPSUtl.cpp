/*
 * Counts frames until enough time has passed, then makes a sample of them and averages the latest
 * ones.
 */
#include "frame/performance/FPSUtl.h"

#include <numeric>

#include "engine/core/Time.h"

namespace frame {

namespace {
constexpr std::size_t kSamples = 5;
}

void FPSUtl::OnUpdate() {
    const auto& time = engine::Instance<engine::Time>();
    ++frameCount;
    // Undoes the time scale: a delta of 0.01 at scale 0.5 counts as 0.02. The test avoids a
    // division by zero.
    if (time.timeScale != 0) passedTime += time.Delta() / time.timeScale;
    if (passedTime < fpsByDeltatime) return;

    fpsList.push_back(static_cast<float>(frameCount) / passedTime);
    passedTime = 0;
    frameCount = 0;
    if (fpsList.size() > kSamples) fpsList.erase(fpsList.begin());
    fps = std::accumulate(fpsList.begin(), fpsList.end(), 0.0F) / static_cast<float>(fpsList.size());
}

}  // namespace frame
