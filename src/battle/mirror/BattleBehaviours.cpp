/*
 * Registers the model list behaviour with the engine, which must happen before a scene names it.
 */
#include "battle/mirror/BattleBehaviours.h"

#include "battle/mirror/ModelRegistry.h"
#include "engine/core/Instance.h"
#include "engine/scene/BehaviourRegistry.h"

namespace battle {

void RegisterBattleBehaviours() {
    engine::Instance<engine::BehaviourRegistry>().Add<ModelRegistryAuthoring>();
}

}  // namespace battle
