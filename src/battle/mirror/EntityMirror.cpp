/*
 * Owns the entity world of the battle and the systems that run on it. Each late update runs all
 * systems once with the frame's time. `SetModels` supplies the registry entity that
 * `SpawnerUnitSystem` looks for, and `Submit` hands the meshes of the same world to the renderer.
 */
#include "battle/mirror/EntityMirror.h"

#include "battle/mirror/PropSystems.h"
#include "battle/mirror/SceneLoaderSystem.h"
#include "battle/mirror/SpawnSystems.h"
#include "battle/mirror/UnitSystems.h"
#include "engine/core/Time.h"
#include "engine/entities/AnimationPlayer.h"
#include "engine/entities/RenderMesh.h"
#include "frame/MonoSingleton.h"

namespace battle {

EntityMirror& EntityMirror::Inst() {
    return frame::FindOrCreateBehaviour<EntityMirror>();
}

// Of the clips asked for in one update the last wins: an attack over a run, and death over both.
EntityMirror::EntityMirror() {
    simulation_.Add<SpawnerUnitSystem>();
    simulation_.Add<AddMaterialPropertySystem>();
    simulation_.Add<UnitMoveSystem>();
    simulation_.Add<UnitAttackCheckSystem>();
    simulation_.Add<UnitDeadCheckSystem>();
    simulation_.Add<engine::AnimationPlayerSystem>();
    // Comes after the systems that ask for clips, so a request starts in the same update.
    simulation_.Add<UnitAniSystem>();
    simulation_.Add<UnitHitMaterialSystem>();
    simulation_.Add<FlyUnitMoveSystem>();
    simulation_.Add<FlyUnitDeadSystem>();
    simulation_.Add<AutoRotateSystem>();
    simulation_.Add<SceneLoaderSystem>();
    simulation_.Add<UnitDeadSystem>(engine::SystemGroup::LateSimulation);
}

engine::Entity EntityMirror::SetModels(std::vector<UnitEntityElement> unitModels,
                                       std::vector<OtherEntityElement> otherModels) {
    engine::World& world = Entities();
    // Two registries must not exist side by side: the spawner would empty the driver's lists with
    // the models of whichever it met first.
    world.Destroy(registry_);
    registry_ = world.Create();
    world.Set(registry_, ModelRegistryData{});
    world.Set(registry_, std::move(unitModels));
    world.Set(registry_, std::move(otherModels));
    return registry_;
}

void EntityMirror::Submit(engine::RenderQueue& queue) {
    SubmitMeshes(Entities(), queue);
}

void EntityMirror::OnLateUpdate() {
    simulation_.Update(engine::Instance<engine::Time>().Delta());
}

}  // namespace battle
