/*
 * Samples the object's position into at most three points and draws them as a ribbon that ends at
 * the object. `OnLateUpdate` gathers the points, and `Submit` adds the present position to a copy.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Few, because a volley is hundreds of trails.
constexpr std::size_t kSegments = 3;

}  // namespace

void TrailRenderer::OnLateUpdate() {
    if (!isEnabled_) return;
    sinceLastPoint_ += Instance<Time>().Delta();
    // At 0.2 seconds a point is due about every 0.067 seconds; an empty trail takes its first at
    // once.
    if (!points_.empty() && sinceLastPoint_ < seconds / kSegments) return;
    if (points_.size() == kSegments) points_.erase(points_.begin());
    points_.push_back(Object().Position());
    sinceLastPoint_ = 0;
}

void TrailRenderer::Submit(RenderQueue& queue) {
    if (!isEnabled_ || points_.empty()) return;
    std::array<Vector3, kSegments + 1> path{};
    std::ranges::copy(points_, path.begin());
    std::size_t count = points_.size();
    // A head equal to the newest point would add a segment without length.
    if (const Vector3 head = Object().Position(); head != points_.back()) path[count++] = head;
    SubmitRibbon(queue, look, std::span(path).first(count));
}

}  // namespace engine
