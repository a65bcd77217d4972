#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/crowd/CrowdAgent.h"

namespace engine {

/// Local avoidance for thousands of agents by optimal reciprocal collision avoidance (van den Berg, Guy, Lin and
/// Manocha, "Reciprocal n-body collision avoidance", 2011).
///
/// A step works on copies and runs on worker threads between `Schedule` and `Complete`; meanwhile agents may be read,
/// changed, added and removed. The outcome does not depend on the number of threads. Call from the main thread only.
class Crowd {
public:
    Crowd();
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// A new agent, which takes part from the next scheduled step on.
    CrowdAgentPtr AddAgent(const Vector3& position);

    /// The agent stays where it is now: not even a step that is under way moves it. Removing it again does nothing.
    void RemoveAgent(CrowdAgent& agent);

    [[nodiscard]] std::size_t AgentCount() const { return agents_.size() - removedCount_; }

    /// Adds a solid polygon, first completing a step that is under way. The corners run counter-clockwise, with x to
    /// the right and z upward. Edges only keep agents out: one that starts inside may walk out.
    /// @param maxSegmentLength  Longer edges are cut into equal pieces.
    /// @throws Error with fewer than two corners, or a length that is not positive.
    void AddObstacle(std::span<const Vector3> corners, float maxSegmentLength);

    /// Completes the previous step and starts one of that many seconds. A step of 0 seconds changes nothing.
    void Schedule(float deltaTime);

    /// Waits for the scheduled step, if there is one, and writes the agents' new positions and velocities.
    void Complete();

private:
    struct Step;

    std::vector<CrowdAgentPtr> agents_;  ///< In the order of adding. Removed ones leave at the next `Schedule`.
    std::size_t removedCount_ = 0;
    std::unique_ptr<Step> step_;
};

}  // namespace engine
