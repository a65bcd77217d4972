#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A band through points of the world, straight or flickering like lightning.
class LineRenderer : public Drawable {
public:
    Sprite look;
    float jitter = 0;  ///< How far, in world units, the line strays between its points.

    static void Describe(auto& field) {
        field("look", &LineRenderer::look);
        field("jitter", &LineRenderer::jitter);
    }

    /// Points that remain keep their places; new ones are at the origin.
    void SetPointCount(int count) { points_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0)); }
    /// Does nothing beyond the count.
    void SetPoint(int index, Vector3 point);
    [[nodiscard]] const std::vector<Vector3>& Points() const { return points_; }

    void Submit(RenderQueue& queue) override;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
