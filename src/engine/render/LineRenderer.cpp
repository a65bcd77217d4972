/*
 * Builds a path through the points, bent at random between them, and hands it to SubmitRibbon.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"

namespace engine {
namespace {

constexpr double kFlickersPerSecond = 25;
constexpr float kKinkSpacing = 2;  // World units.

}  // namespace

void LineRenderer::SetPoint(int index, Vector3 point) {
    if (index >= 0 && index < std::ssize(points_)) points_[index] = point;
}

void LineRenderer::Submit(RenderQueue& queue) {
    if (points_.empty()) return;
    // The seed changes 25 times a second, so frames within one such step draw the same bends.
    Random random(static_cast<std::uint64_t>(Instance<Time>().Now() * kFlickersPerSecond));
    std::vector<Vector3> path{points_.front()};
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // A gap of 7 units gets 3 kinks, at 1/4, 2/4 and 3/4; the points themselves stay put, and
        // no jitter means straight lines.
        const int kinks = jitter > 0 ? static_cast<int>(glm::distance(points_[i - 1], points_[i]) / kKinkSpacing) : 0;
        for (int kink = 1; kink <= kinks; ++kink) {
            const Vector3 stray{random.Range(-jitter, jitter), 0, random.Range(-jitter, jitter)};
            path.push_back(
                glm::mix(points_[i - 1], points_[i], static_cast<float>(kink) / static_cast<float>(kinks + 1)) + stray);
        }
        path.push_back(points_[i]);
    }
    SubmitRibbon(queue, look, path);
}

}  // namespace engine
