/*
 * Adds this layer's behaviour types to the engine's shared registry; a scene can name them only
 * once this has run.
 */
#include "dormant/DormantBehaviours.h"

#include "dormant/avoidance/RvoDebug.h"
#include "dormant/avoidance/TestCreateRvoAgent.h"
#include "dormant/avoidance/World3D.h"
#include "dormant/scripts/CustomGizmos.h"
#include "engine/scene/BehaviourRegistry.h"

namespace dormant {

void RegisterDormantBehaviours() {
    engine::Instance<engine::BehaviourRegistry>().Add<CustomGizmos, ItemAgent, RvoDebug, TestCreateRvoAgent, World3D>();
}

}  // namespace dormant
