/*
 * Moves its object along a curve so that the trail renderer on it draws the path. `Play` stores
 * the flight and runs the first update itself. Each update adds the frame's time, places the
 * object and completes once `durTime` is reached. `PlayEnd` empties the trail before the object
 * goes back to the pool.
 */
#include "battle/effects/TrailRenderPlay.h"

#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "frame/utils/BezierUtl.h"

namespace battle {

void TrailRenderPlay::Play(std::string_view name, engine::Vector3 start, engine::Vector3 half, engine::Vector3 end,
                           float seconds, CompleteCall onComplete) {
    skillName = name;
    startPos = start;
    halfPos = half;
    endPos = end;
    durTime = seconds;
    completeCall = std::move(onComplete);
    curTime = 0;
    trailRenderer = &Object().GetOrAdd<engine::TrailRenderer>();
    isNewStart = true;
    OnUpdate();
}

void TrailRenderPlay::OnUpdate() {
    if (trailRenderer == nullptr) return;
    if (std::exchange(isNewStart, false)) trailRenderer->SetEnabled(true);
    if (curTime < 0) return;
    // The last step may overshoot: 0.49 s plus 0.02 s in a flight of 0.5 s gives 1.02 as the curve
    // parameter.
    if (curTime < durTime) curTime += engine::Instance<engine::Time>().Delta();
    UpdateWay();
    if (curTime >= durTime) Complete();
}

void TrailRenderPlay::UpdateWay() {
    // Avoids a division by zero. Such a flight leaves the object where it is and completes in its
    // first update.
    if (durTime <= 0) return;
    Object().SetPosition(frame::BezierUtl::CalculateCubicBezierPoint(curTime / durTime, startPos, halfPos, endPos));
}

void TrailRenderPlay::PlayEnd() {
    if (trailRenderer != nullptr) {
        trailRenderer->SetEnabled(false);
        trailRenderer->Clear();
    }
    curTime = 0;
    ReturnToPool();
}

}  // namespace battle
