/*
 * Fills a test scene at its start with copies of one template, strewn around a birth point.
 */
#include "dormant/avoidance/TestCreateRvoAgent.h"

#include "engine/core/Random.h"

namespace dormant {

namespace {

constexpr int kScatter = 15;

// Turns a missing object into an error that names it, so the caller can hold references without
// null checks.
engine::SceneObject& Require(std::string_view name) {
    engine::SceneObject* object = engine::Instance<engine::Scenes>().Find(name);
    if (object == nullptr) throw engine::Error("The scene has no object \"{}\".", name);
    return *object;
}

}  // namespace

void TestCreateRvoAgent::OnStart() {
    const engine::SceneObject& birthPoint = Require("BirthPointRed");
    engine::SceneObject& army = Require("ArmyGroup");
    auto& random = engine::Instance<engine::Random>();
    for (int i = 0; i < agentNum; ++i) {
        // The y of 0 keeps every copy at the birth point's own height.
        const engine::Vector3 offset{random.Range(-kScatter, kScatter), 0, random.Range(-kScatter, kScatter)};
        engine::SceneObject& copy = agentTemplate.Instantiate(&army);
        copy.SetPosition(birthPoint.Position() + offset);
        copy.SetRotation(engine::kNoRotation);
    }
}

}  // namespace dormant
