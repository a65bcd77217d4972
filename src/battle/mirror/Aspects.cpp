/*
 * Steps a projectile along its curve; a flight without a duration goes straight to the end point.
 */
#include "battle/mirror/Aspects.h"

#include "frame/utils/BezierUtl.h"

namespace battle {

void FlyUnitInfoAspecct::Move(float durTime) const {
    flyData.curTime += durTime;
    const float t = flyData.durTime > 0 ? flyData.curTime / flyData.durTime : 1;
    const engine::Vector3 point =
        frame::BezierUtl::CalculateCubicBezierPoint(t, flyData.startPos, flyData.halfPos, flyData.endPos);
    // Needs the old position, so it must come before the next line.
    transform.rotation = engine::LookRotation(point - transform.position, transform.rotation);
    transform.position = point;
}

}  // namespace battle
