#pragma once

#include "battle/mirror/KeySet.h"
#include "engine/entities/Simulation.h"

namespace battle {

/// Turns the driver's requests into entities, and takes collected boxes off the field. Waits for the model registry.
class SpawnerUnitSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    void RemoveBoxes(const engine::SystemContext& context);

    KeySet doomedBoxes_;
};

/// Hands a new unit's identity down to its rendered parts, one level of its tree in each update.
class AddMaterialPropertySystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;
};

}  // namespace battle
