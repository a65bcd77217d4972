#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace shell {

/// One object in flight.
struct FlyVo {
    engine::Handle<engine::SceneObject> transform;
    engine::Vector3 startPoint{0};
    engine::Vector3 endPoint{0};
    engine::Callback<engine::SceneObject&> call;
    engine::Vector3 speed{0};    ///< At the launch.
    engine::Vector3 gravity{0};  ///< The speed that falling has added.
    float dTime = 0;             ///< Seconds flown.
};

/// Throws scene objects in an arc, in coarse steps of game time.
class GoFlyUtl : public engine::Trackable {
public:
    float time = 3;        ///< Seconds of a flight.
    float g = -10;         ///< Gravity, along y.
    float timeGap = 0.1F;  ///< Seconds of a step.

    /// Calls back when the object is near `endPoint`. One that has missed it when the time is up is put there.
    void Fly(engine::SceneObject& go, engine::Vector3 startPoint, engine::Vector3 endPoint,
             engine::Callback<engine::SceneObject&> call = {});
    /// One step of every flight.
    void TimerHandler();

private:
    /// Returns whether it has arrived.
    bool Step(FlyVo& flight) const;

    std::vector<FlyVo> flyList;
};

}  // namespace shell
