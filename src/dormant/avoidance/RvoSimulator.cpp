/*
 * Keeps a list of agents beside their bodies in a crowd on the ground plane.
 */
#include "dormant/avoidance/RvoSimulator.h"

namespace dormant {

RvoAgentPtr RvoSimulator::AddAgent(engine::Vector2 position) {
    return agents_.emplace_back(std::make_shared<RvoAgent>(
        RvoAgent{.id = static_cast<int>(agents_.size()), .body = crowd_.AddAgent({position.x, 0, position.y})}));
}

void RvoSimulator::PurgeDeleted() {
    int kept = 0;
    for (const RvoAgentPtr& agent : agents_) {
        // Survivors count up in list order, so each id matches its index after the erase below:
        // marking the second of three gives 0, -1, 1.
        agent->id = agent->needDelete ? RvoAgent::kPurged : kept++;
        if (agent->needDelete) crowd_.RemoveAgent(*agent->body);
    }
    std::erase_if(agents_, [](const RvoAgentPtr& agent) { return agent->needDelete; });
}

void RvoSimulator::DoStep() {
    crowd_.Schedule(timeStep);
    crowd_.Complete();
}

}  // namespace dormant
