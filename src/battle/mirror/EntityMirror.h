#pragma once

#include "battle/mirror/ModelRegistry.h"
#include "engine/entities/Simulation.h"
#include "engine/render/Drawable.h"

namespace battle {

/// What the player sees of the battle: an entity for every unit, projectile and box, kept in step with the driver's
/// records once a frame, after the driver's own step. Death clips end here, so it runs whether or not anything is
/// drawn. Like the driver it outlives scenes.
class EntityMirror final : public engine::Drawable {
public:
    static EntityMirror& Inst();
    EntityMirror();

    /// Makes the registry entity, in place of any earlier one. Until there is one, nothing is spawned.
    engine::Entity SetModels(std::vector<UnitEntityElement> unitModels, std::vector<OtherEntityElement> otherModels);

    [[nodiscard]] engine::World& Entities() { return simulation_.Entities(); }

    void Submit(engine::RenderQueue& queue) override;

protected:
    void OnLateUpdate() override;

private:
    engine::Simulation simulation_;
    engine::Entity registry_;
};

}  // namespace battle
