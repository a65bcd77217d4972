/*
 * Empties the driver's birth lists into entities, drawn from the templates of the model registry,
 * and destroys the boxes the driver has given up. New entities and components are written to the
 * command buffer rather than to the world being walked. A new unit starts with its identity on the
 * root alone; the second system then carries it down the tree until it reaches the meshes, which
 * need it to find their own hits and deaths.
 */
#include "battle/mirror/SpawnSystems.h"

#include <unordered_set>

#include "battle/driver/EcsFightManager.h"
#include "battle/mirror/Components.h"
#include "battle/mirror/ModelRegistry.h"
#include "battle/records/OtherModels.h"
#include "engine/entities/LocalTransform.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"

namespace battle {
namespace {

using engine::CommandBuffer;
using engine::Entity;
using engine::LocalTransform;

constexpr float kArcControlHeight = 4;  ///< The arc itself rises half as high.
constexpr float kChestHeight = 1;
constexpr float kChestTurn = 180;  ///< Radians.
constexpr float kBoxRotateSpeed = 2;

/// Without its model an entity is unseen, but lives and ends like any other.
template <class Element>
Entity Instantiate(CommandBuffer& commands, const std::vector<Element>& models, int modelIndex) {
    // An index that is negative or past the end is treated like a gap in the registry: it is
    // logged, and the entity is made from a null template.
    const bool isListed = modelIndex >= 0 && modelIndex < std::ssize(models);
    engine::EntityTemplatePtr model = isListed ? models[modelIndex].model : nullptr;
    if (!model) frame::LogUtl::LogWarning(fmt::format("There is no model with the index {}.", modelIndex));
    return commands.Instantiate(std::move(model));
}

void SpawnUnit(const EcsBirthUnitVo& birth, const std::vector<UnitEntityElement>& models, CommandBuffer& commands) {
    const Entity unit = Instantiate(commands, models, birth.modelIndex);
    commands.Set(unit, UnitData{birth.key, birth.forceType});
    commands.Set(unit, LocalTransform{.position = birth.birthPos, .scale = birth.scale});
    commands.Set(unit, UnitAniData{});
    // Marks the root as the place where `AddMaterialPropertySystem` begins.
    commands.Set(unit, AddMaterialPropertyData{});
}

/// Null for a projectile that draws none.
const char* TrailOf(int modelIndex) {
    if (modelIndex == other_model::kArrow) return frame::ModelName::ArrowTrail;
    return modelIndex == other_model::kFireArrow ? frame::ModelName::ArrowTrail2 : nullptr;
}

void SpawnProjectile(const EcsFlyUnitVo& birth, const std::vector<OtherEntityElement>& models,
                     CommandBuffer& commands) {
    const Entity projectile = Instantiate(commands, models, birth.modelIndex);
    // The midpoint, raised. From (0, 0, 0) to (10, 0, 0) the midpoint is (5, 0, 0), and the
    // control point lies 4 above it.
    const engine::Vector3 halfPos = (birth.startPos + birth.endPos) * 0.5F + engine::kUp * kArcControlHeight;
    commands.Set(projectile, FlyUnitData{birth.startPos, birth.endPos, halfPos, birth.durTime});
    commands.Set(projectile, LocalTransform{.position = birth.startPos});
    if (const char* trail = TrailOf(birth.modelIndex)) {
        // The trail is a separate effect that flies by itself. It gets the same three points and
        // the same duration, so that it stays with the projectile.
        EcsFightManager::Inst().ShowTrailRender(trail, birth.startPos, halfPos, birth.endPos, birth.durTime);
    }
}

void SpawnBox(const EcsBirthBoxVo& birth, const std::vector<OtherEntityElement>& models, CommandBuffer& commands) {
    const Entity box = Instantiate(commands, models, birth.modelIndex);
    LocalTransform pose{.position = birth.birthPos};
    if (birth.modelIndex == other_model::kChest) {
        pose.position.y += kChestHeight;
        pose.rotation = glm::angleAxis(kChestTurn, engine::kUp);
    }
    commands.Set(box, BoxData{birth.key});
    commands.Set(box, AutoRotateData{kBoxRotateSpeed});
    commands.Set(box, pose);
    // A box has its mesh on the root, so its colour can be set here and need not be handed down as
    // for units.
    commands.Set(box, ECSMaterialPropertyComponent{birth.color});
    commands.Set(box, AddMaterialPropertyData{});
}

void Drain(auto& births, auto spawn, const auto& models, CommandBuffer& commands) {
    for (const auto& birth : births) spawn(birth, models, commands);
    // The list is the driver's own; without this every request would spawn again in the next
    // update.
    births.clear();
}

void HandDown(const UnitData& unit, Entity child, const engine::SystemContext& context) {
    // A rendered child is the end of the way: it gets its colour and hit state, but no mark, so
    // nothing below it is visited. Any other child is marked and passes the identity on in its
    // turn.
    if (context.world.Find<engine::RenderMesh>(child) != nullptr) {
        context.commands.Set(child, ECSMaterialPropertyComponent{});
        context.commands.Set(child, UnitHitData{.key = unit.key});
    } else {
        context.commands.Set(child, AddMaterialPropertyData{});
    }
    context.commands.Set(child, unit);
}

}  // namespace

void SpawnerUnitSystem::Update(const engine::SystemContext& context) {
    // Without a registry entity the body does not run, and the requests stay in the driver's lists
    // until there is one.
    context.world.Each<ModelRegistryData, std::vector<UnitEntityElement>, std::vector<OtherEntityElement>>(
        [&](Entity, ModelRegistryData, const auto& unitModels, const auto& otherModels) {
            auto& driver = EcsFightManager::Inst();
            Drain(driver.waitBirthUnitVos, SpawnUnit, unitModels, context.commands);
            Drain(driver.waitBirthArrow, SpawnProjectile, otherModels, context.commands);
            Drain(driver.waitBirthBoxVos, SpawnBox, otherModels, context.commands);
            RemoveBoxes(context);
        });
}

// A request whose box has no entity yet waits for it.
void SpawnerUnitSystem::RemoveBoxes(const engine::SystemContext& context) {
    auto& requests = EcsFightManager::Inst().waitDestoryBoxVos;
    if (requests.empty()) return;

    doomedBoxes_.Assign(requests, &EcsBoxVo::key);
    std::unordered_set<int> removed;
    context.world.Each<BoxData>([&](Entity entity, const BoxData& box) {
        if (!doomedBoxes_.Contains(box.key)) return;
        context.commands.Destroy(entity);
        removed.insert(box.key);
    });
    // Keeps what found no entity: with requests for 3 and 7 and a box only for 3, the request for
    // 7 stays.
    std::erase_if(requests, [&](const BoxPtr& request) { return removed.erase(request->key) > 0; });
}

void AddMaterialPropertySystem::Update(const engine::SystemContext& context) {
    context.world.Each<AddMaterialPropertyData, UnitData>(
        [&](Entity node, AddMaterialPropertyData& pending, const UnitData& unit) {
            // The mark itself is removed through the command buffer. The flag, cleared at once,
            // makes sure that a node hands down only once.
            if (!std::exchange(pending.isEnabled, false)) return;
            if (const auto* children = context.world.Find<engine::Children>(node)) {
                for (const Entity child : children->entities) HandDown(unit, child, context);
            }
            context.commands.Remove<AddMaterialPropertyData>(node);
            // The root has no parent and keeps its `UnitData`, which the unit systems look up.
            // Nodes between root and mesh were only carriers and lose it.
            if (context.world.Find<engine::Parent>(node) != nullptr) context.commands.Remove<UnitData>(node);
        });
}

}  // namespace battle
