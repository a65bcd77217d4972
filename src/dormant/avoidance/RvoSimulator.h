#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/crowd/Crowd.h"
#include "frame/Singleton.h"

namespace dormant {

/// An agent of `RvoSimulator`. Its x and y are the world's x and z.
struct RvoAgent {
    static constexpr int kPurged = -1;

    int id = 0;               ///< Its place among the simulator's agents, which a purge may change.
    bool needDelete = false;  ///< Marks it for the next purge.
    engine::CrowdAgentPtr body;

    [[nodiscard]] engine::Vector2 Position() const { return {body->position.x, body->position.z}; }
    void SetPreferredVelocity(engine::Vector2 velocity) { body->preferredVelocity = {velocity.x, 0, velocity.y}; }
};

using RvoAgentPtr = std::shared_ptr<RvoAgent>;

/// The test scene's crowd, apart from the battle's: flat, with numbered agents, and stepped on the spot.
class RvoSimulator : public frame::Singleton<RvoSimulator> {
public:
    float timeStep = engine::Time::kFixedStep;  ///< The seconds that one `DoStep` covers.

    RvoAgentPtr AddAgent(engine::Vector2 position);
    [[nodiscard]] const std::vector<RvoAgentPtr>& Agents() const { return agents_; }
    /// Drops the marked agents, and numbers the others anew.
    void PurgeDeleted();
    void DoStep();

private:
    engine::Crowd crowd_;
    std::vector<RvoAgentPtr> agents_;
};

}  // namespace dormant
