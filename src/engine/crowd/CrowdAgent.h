#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

/// One walker of a `Crowd`. Its owner sets the wishes and limits; the crowd writes `position` and `velocity` when a
/// step is completed, and never in between. Agents move in the X-Z plane: y is left as it is.
struct CrowdAgent {
    Vector3 position{0.0F};
    Vector3 velocity{0.0F};            ///< Units per second, as of the last completed step.
    Vector3 preferredVelocity{0.0F};   ///< How it would move if it were alone.
    float radius = 0.5F;               ///< Against other agents.
    float obstacleRadius = 0.5F;       ///< Against obstacles.
    float maxSpeed = 20.0F;            ///< Also limits how fast others can push it aside.
    float timeHorizon = 1.0F;          ///< Seconds ahead for which it stays clear of agents. Longer is more timid.
    float obstacleTimeHorizon = 0.5F;  ///< The same for obstacles.
    float neighbourDistance = 5.0F;    ///< Agents further away than this are not seen.

private:
    friend class Crowd;
    bool isRemoved_ = false;
};

/// Agents are shared, so that one that has left its crowd can still be read, at its last position.
using CrowdAgentPtr = std::shared_ptr<CrowdAgent>;

}  // namespace engine
