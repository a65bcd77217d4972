#pragma once

#include "engine/crowd/Crowd.h"
#include "frame/MonoSingleton.h"

namespace battle {

/// The battle's crowd: it keeps the units from walking through one another, and inside the field's walls.
class EcsOrcaManager : public frame::MonoSingleton<EcsOrcaManager> {
public:
    engine::Vector4 activeRect{-50, -20, 30, 60};  ///< The field: least x, least z, greatest x, greatest z.
    engine::Crowd simulation;
    engine::Vector3 destination{0};  ///< Set by `TestAgent`.

    /// Walls the field in: along its sides, and 10 units beyond each end.
    void AddObstacle();
    void Init() { AddObstacle(); }

    [[nodiscard]] engine::CrowdAgentPtr AddAgent(const engine::Vector3& position) {
        return simulation.AddAgent(position);
    }
    /// The agent stays readable, at its last position.
    void RemoveAgent(engine::CrowdAgent& agent) { simulation.RemoveAgent(agent); }

    /// Completes the step of the previous call, which is the only moment at which agents move, and starts the next one
    /// with this frame's game time.
    void DoStep();

    /// For trying the solver out: heaps a thousand agents round the origin.
    void TestAgent();

protected:
    void OnUpdate() override;
};

}  // namespace battle
