#pragma once

#include <vector>

#include "dormant/avoidance/InlineTemplate.h"
#include "dormant/avoidance/ItemAgent.h"

namespace dormant {

/// Runs the scene "RvoTest": a crowd that walks to wherever the ground is pressed.
class World3D : public engine::Behaviour {
public:
    InlineTemplate itemAgentGo;  ///< An agent's model.
    int agentCnt = 300;          ///< The size of crowd that the scene is meant for.
    std::vector<engine::Handle<ItemAgent>> itemAgents;
    engine::Handle<engine::SceneObject> map;  ///< The child "Ground", from the first frame on.
    engine::Vector2 target{0};                ///< The world's x and z.

    static void Describe(auto& field) {
        field("itemAgentGo", &World3D::itemAgentGo);
        field("agentCnt", &World3D::agentCnt);
    }

    /// The one created last; null when it is gone.
    [[nodiscard]] static World3D* Inst();

    /// Adds agents at random within 10 units of the origin along each axis.
    void CreateTestUnit(int num);
    /// Puts a model on the map that shows the agent.
    void CreateImemAgent(const RvoAgentPtr& agent);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void FollowPointer();
    void SteerAgents() const;
    void PlaceItems() const;
};

}  // namespace dormant
