#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A band along the way that its object has just come, from the oldest point to the object.
class TrailRenderer : public Drawable {
public:
    Sprite look;
    float seconds = 0.2f;  ///< How much game time the trail covers.

    static void Describe(auto& field) {
        field("look", &TrailRenderer::look);
        field("seconds", &TrailRenderer::seconds);
    }

    /// While it is off, it neither grows nor shows.
    void SetEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    [[nodiscard]] bool IsEnabled() const { return isEnabled_; }
    void Clear() { points_.clear(); }
    /// Oldest first.
    [[nodiscard]] const std::vector<Vector3>& Points() const { return points_; }

    void Submit(RenderQueue& queue) override;

protected:
    void OnLateUpdate() override;

private:
    bool isEnabled_ = true;
    std::vector<Vector3> points_;
    float sinceLastPoint_ = 0;
};

}  // namespace engine
