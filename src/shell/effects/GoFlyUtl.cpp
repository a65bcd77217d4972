/*
 * Moves thrown objects with a shared timer: Fly reckons the launch speed, each tick steps all
 * flights, and those that arrive are called back.
 */
#include "shell/effects/GoFlyUtl.h"

#include "frame/timers/TimerUtl.h"

namespace shell {

using engine::Vector3;

namespace {

constexpr float kArrivalDistance = 0.5F;

}  // namespace

void GoFlyUtl::Fly(engine::SceneObject& go, Vector3 startPoint, Vector3 endPoint,
                   engine::Callback<engine::SceneObject&> call) {
    Vector3 speed = (endPoint - startPoint) / time;
    // Cancels the fall over the whole flight: with g = -10 and 3 seconds, a level throw starts
    // upwards at 15.
    speed.y -= g * time / 2;
    go.SetPosition(startPoint);
    flyList.push_back(
        {.transform = &go, .startPoint = startPoint, .endPoint = endPoint, .call = std::move(call), .speed = speed});
    frame::TimerUtl::Inst().Regist(timeGap, frame::TimerUtl::kForever, {this, &GoFlyUtl::TimerHandler});
}

void GoFlyUtl::TimerHandler() {
    // The callbacks come last, since they may start flights or destroy this object.
    std::vector<FlyVo> arrived;
    // The list is emptied first, so flights still under way can be put back while looping. Those
    // whose object is gone are dropped without a call.
    for (FlyVo& flight : std::exchange(flyList, {})) {
        if (flight.transform) (Step(flight) ? arrived : flyList).push_back(std::move(flight));
    }
    for (const FlyVo& flight : arrived) {
        // Checked again, since an earlier callback may have destroyed this object.
        if (flight.transform) flight.call(*flight.transform);
    }
}

bool GoFlyUtl::Step(FlyVo& flight) const {
    flight.dTime += timeGap;
    flight.gravity.y = g * flight.dTime;
    engine::SceneObject& go = *flight.transform;
    go.SetPosition(go.Position() + go.Rotation() * ((flight.speed + flight.gravity) * timeGap));
    if (glm::distance(go.Position(), flight.endPoint) <= kArrivalDistance) return true;

    // With steps of 0.1 the limit is 2.95, so step 30 ends the flight even if the sum falls just
    // short of 3.
    const bool isTimeUp = flight.dTime > time - timeGap / 2;  // The sum of the steps is not exact.
    if (isTimeUp) go.SetPosition(flight.endPoint);
    return isTimeUp;
}

}  // namespace shell
