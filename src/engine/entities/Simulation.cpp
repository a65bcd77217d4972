/*
 * Changes that a system records in `commands_` stay unseen by later systems until the next update
 * begins.
 */
#include "engine/entities/Simulation.h"

namespace engine {

void Simulation::Update(float deltaTime) {
    commands_.Playback();
    const SystemContext context{world_, commands_, deltaTime};
    for (const auto& group : groups_) {
        for (const auto& system : group) system->Update(context);
    }
}

}  // namespace engine
