#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace battle {
struct EcsUnitVo;
}

namespace dormant {

/// Where to draw the battle's agents while chasing a fault of the avoidance. As shipped it draws nothing.
class RvoDebug : public engine::Behaviour {
public:
    void DrawDebugAgentByList(const std::vector<std::shared_ptr<battle::EcsUnitVo>>& /*ecsUnitVos*/) {}
};

}  // namespace dormant
