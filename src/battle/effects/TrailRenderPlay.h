#pragma once

#include "battle/effects/EffectPlayer.h"
#include "engine/core/Math.h"

namespace engine {
class TrailRenderer;
}

namespace battle {

/// Flies a trail along a projectile's curve. Here `durTime` is the whole flight, and does not count down.
class TrailRenderPlay final : public EffectPlayer<TrailRenderPlay> {
public:
    float curTime = 0;  ///< Seconds flown.
    engine::Vector3 startPos{0};
    engine::Vector3 halfPos{0};  ///< The curve's control point.
    engine::Vector3 endPos{0};
    bool isNewStart = false;
    engine::TrailRenderer* trailRenderer = nullptr;

    /// Takes the first step at once: a flight no longer than this frame has ended, and called back, on return.
    void Play(std::string_view name, engine::Vector3 start, engine::Vector3 half, engine::Vector3 end, float seconds,
              CompleteCall onComplete);
    void UpdateWay();
    void PlayEnd() override;

protected:
    void OnUpdate() override;
};

}  // namespace battle
