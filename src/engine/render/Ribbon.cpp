/*
 * Lays one quad between each pair of neighbouring points, widened at right angles to both the view
 * and the line.
 */
#include "engine/render/Ribbon.h"

namespace engine {

void SubmitRibbon(RenderQueue& queue, const Sprite& sprite, std::span<const Vector3> points) {
    // A single point would make `last` 0, and progress a division by zero.
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const Vector3 view = glm::cross(queue.CameraRight(), queue.CameraUp());
    const auto progressAt = [&](std::size_t i) { return static_cast<float>(i) / static_cast<float>(last); };
    const auto halfWidthAt = [&](std::size_t i) {
        // An inner point takes its direction from both neighbours, an end point from its only one.
        const Vector3 direction = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        return NormalizeOrZero(glm::cross(view, direction)) * SampleKeys(sprite.Sizes, progressAt(i)) / 2.0f;
    };

    Vector3 from = halfWidthAt(0);
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 to = halfWidthAt(i + 1);
        // Light is constant over a quad: with three points, the two quads take it at 0.25 and
        // 0.75.
        queue.AddEffect({.Picture = sprite.Picture.Get(),
                         .Corners = {points[i] + from, points[i + 1] + to, points[i + 1] - to, points[i] - from},
                         .Light = sprite.LightAt((progressAt(i) + progressAt(i + 1)) / 2),
                         .Left = progressAt(i),
                         .Right = progressAt(i + 1)});
        // The next quad starts on this one's edge, so no gap opens at a bend.
        from = to;
    }
}

}  // namespace engine
