#pragma once

#include <vector>

#include "battle/effects/EffectPlayer.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace battle {

/// Draws a line that grows point by point, as lightning leaps from one target to the next.
class LineRenderPlay final : public EffectPlayer<LineRenderPlay> {
public:
    int curPoints = 0;     ///< How many points are shown.
    float addGap = 0.02F;  ///< Seconds for each further point; never more than one a frame.
    float curGap = 0;      ///< Seconds since the last one.
    std::vector<engine::Vector3> positions;
    engine::LineRenderer* lineRenderer = nullptr;

    /// Starts with the first two points.
    void Play(std::string_view name, std::vector<engine::Vector3> points, float seconds, CompleteCall onComplete);
    void UpdatePoints();

protected:
    void OnUpdate() override;
};

}  // namespace battle
