/*
 * Drives a crowd test: models in the scene follow agents that the shared simulator moves over flat
 * ground. New agents go to the simulator first and then get a model each. Every frame reads the
 * pointer for a new target, aims the agents at it, steps the simulator and copies the positions
 * back to the models. Models and agents are paired by index, so both lists must keep the same
 * order.
 */
#include "dormant/avoidance/World3D.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"

namespace dormant {

using engine::Instance;
using engine::Vector2;

namespace {

constexpr float kScatter = 10;
constexpr float kSpeed = 5;
// Compared with a squared length, so it stands for a distance of 0.1 units.
constexpr float kArrivedSquared = 0.01F;

struct Current {
    engine::Handle<World3D> world;
};

}  // namespace

World3D* World3D::Inst() {
    return Instance<Current>().world.Get();
}

void World3D::OnCreate() {
    Instance<Current>().world = this;
}

void World3D::OnStart() {
    const auto& children = Object().Children();
    const auto ground = std::ranges::find(children, "Ground", &engine::SceneObject::name);
    if (ground != children.end()) map = *ground;
}

void World3D::CreateTestUnit(int num) {
    auto& random = Instance<engine::Random>();
    for (int i = 0; i < num; ++i) {
        const engine::SceneObject& loose = itemAgentGo.Instantiate();
        for (auto* renderer : loose.GetAllInTree<engine::MeshRenderer>()) renderer->tint = engine::Color(1);
        CreateImemAgent(
            RvoSimulator::Inst().AddAgent({random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter)}));
    }
}

void World3D::CreateImemAgent(const RvoAgentPtr& agent) {
    engine::SceneObject& model = itemAgentGo.Instantiate(map.Get());
    model.SetPosition({agent->Position().x, 0, agent->Position().y});
    // A template that already carries the component keeps its one instance, which is then tied to
    // this agent.
    auto& item = model.GetOrAdd<ItemAgent>();
    item.agent = agent;
    itemAgents.emplace_back(&item);
}

void World3D::OnUpdate() {
    if (Instance<engine::Input>().PointerHeld()) {
        RvoSimulator::Inst().timeStep = Instance<engine::Time>().Delta();
        FollowPointer();
    }
    // The order matters: the step uses the velocities set here, and the models must read the
    // positions that it leaves.
    SteerAgents();
    RvoSimulator::Inst().DoStep();
    PlaceItems();
}

void World3D::FollowPointer() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const auto hit = engine::CastRay(camera->ScreenToRay(Instance<engine::Input>().PointerPosition()));
    if (!hit) return;
    frame::LogUtl::Log("Hit");
    // A press on anything but the ground leaves the old target in place.
    if (hit->object->tag != frame::TagName::GROUND) return;
    target = {hit->point.x, hit->point.z};
    frame::LogUtl::Log(fmt::format("Hit Ground: ({:.2f}, {:.2f}, {:.2f})", hit->point.x, hit->point.y, hit->point.z));
}

void World3D::SteerAgents() const {
    for (const RvoAgentPtr& agent : RvoSimulator::Inst().Agents()) {
        if (agent->needDelete) continue;
        const Vector2 way = target - agent->Position();
        // The threshold also keeps a zero vector away from normalize, which would divide by zero.
        // A way of (3, 4) has the squared length 25 and gives the velocity (3, 4), of length 5.
        agent->SetPreferredVelocity(glm::dot(way, way) > kArrivedSquared ? glm::normalize(way) * kSpeed : Vector2(0));
    }
}

void World3D::PlaceItems() const {
    const std::vector<RvoAgentPtr>& agents = RvoSimulator::Inst().Agents();
    for (int i = 0; i < std::ssize(itemAgents); ++i) {
        const ItemAgent* item = itemAgents[i].Get();
        // A model that is gone is skipped but keeps its slot, so the later indices still pair up.
        if (item == nullptr) continue;
        if (i < std::ssize(agents)) {
            const Vector2 position = agents[i]->Position();
            // The simulator knows no height, so the model keeps its own y.
            item->Object().SetPosition({position.x, item->Object().Position().y, position.y});
        }
        if (item->agent->id != i) frame::LogUtl::LogError("id 不一致!");
    }
}

}  // namespace dormant
