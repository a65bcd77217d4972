#pragma once

#include "dormant/avoidance/RvoSimulator.h"
#include "engine/scene/Behaviour.h"

namespace dormant {

/// Ties a scene object to the agent that it shows.
class ItemAgent : public engine::Behaviour {
public:
    RvoAgentPtr agent;
};

}  // namespace dormant
