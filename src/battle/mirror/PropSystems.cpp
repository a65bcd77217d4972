/*
 * Moves projectiles along their curves, removes those whose time is over and turns the boxes.
 * Moving and turning touch one entity at a time and run in parallel. Removal goes through the
 * command buffer, because the world is being walked.
 */
#include "battle/mirror/PropSystems.h"

#include "battle/mirror/Aspects.h"
#include "engine/core/Instance.h"
#include "engine/core/Time.h"

namespace battle {

using engine::Entity;
using engine::LocalTransform;

struct FlyUnitMoveSystem::FlyUnitMovementJob {
    float deltaTime;

    void operator()(Entity, FlyUnitData& flyData, LocalTransform& transform) const {
        FlyUnitInfoAspecct{transform, flyData}.Move(deltaTime);
    }
};

void FlyUnitMoveSystem::Update(const engine::SystemContext& context) {
    context.world.ParallelEach<FlyUnitData, LocalTransform>(FlyUnitMovementJob{context.deltaTime});
}

void FlyUnitDeadSystem::Update(const engine::SystemContext& context) {
    context.world.Each<FlyUnitData>([&](Entity projectile, const FlyUnitData& flyData) {
        // Strictly greater, so a projectile exactly at its end stays for one more update.
        if (flyData.curTime > flyData.durTime) context.commands.Destroy(projectile);
    });
}

struct AutoRotateSystem::RotateJob {
    float realDeltaTime;

    void operator()(Entity, const AutoRotateData& rotate, LocalTransform& transform) const {
        const engine::Quaternion turn = glm::angleAxis(rotate.rotateSpeed * realDeltaTime, engine::kUp);
        // Normalizing keeps rounding errors from building up over many small turns.
        transform.rotation = glm::normalize(turn * transform.rotation);
    }
};

void AutoRotateSystem::Update(const engine::SystemContext& context) {
    const float timeScale = engine::Instance<engine::Time>().timeScale;
    // A pause has a scale of 0, which must not reach the division below. At scale 2, a game step
    // of 0.04 s is 0.02 s of real time.
    if (timeScale <= 0) return;
    context.world.ParallelEach<AutoRotateData, LocalTransform>(RotateJob{context.deltaTime / timeScale});
}

}  // namespace battle
