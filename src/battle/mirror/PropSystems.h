#pragma once

#include "engine/entities/Simulation.h"

/// The systems of what is only for show: projectiles, whose hits the driver times by itself, and boxes.
namespace battle {

class FlyUnitMoveSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    struct FlyUnitMovementJob;
};

/// Destroys the projectiles that have flown longer than their time.
class FlyUnitDeadSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;
};

/// Turns the boxes at the same pace at every battle speed, and not at all in a pause.
class AutoRotateSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    struct RotateJob;
};

}  // namespace battle
