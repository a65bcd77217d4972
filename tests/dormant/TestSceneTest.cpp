/*
 * Runs the shipped scene "RvoTest" frame by frame and checks how its crowd behaves as a whole. The
 * fixture mounts the package, registers the behaviours and loads the scene; each scene test then
 * runs frames before it looks at the objects, because the loaded scene does its work in those
 * frames. The tests reach the scene through shared instances such as the world and the simulator,
 * and read results from object positions, body velocities and counts of logged messages. The last
 * test needs no scene and calls a playable asset directly.
 */
#include <set>

#include "DormantTest.h"
#include "dormant/DormantBehaviours.h"
#include "dormant/avoidance/TestCreateRvoAgent.h"
#include "dormant/avoidance/World3D.h"
#include "dormant/scripts/CustomGizmos.h"
#include "dormant/scripts/NewPlayableAsset1.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/scene/Camera.h"

namespace dormant {
namespace {

using engine::Vector3;
using testing::ElementsAre;

class TestSceneTest : public test::DormantTest {
protected:
    TestSceneTest() {
        MountShippedPackage();
        engine::RegisterRenderBehaviours();
        RegisterDormantBehaviours();
        // Load comes last, when the package is mounted and both sets of behaviours are registered.
        scenes.Load("RvoTest");
    }

    // Turns a world point into a pixel through the main camera, so a loaded scene is needed. Press
    // and release each get their own frame and so arrive as two separate changes of input.
    void Press(Vector3 point) {
        auto& input = engine::Instance<engine::Input>();
        const engine::Vector2 pixel(engine::Camera::Main()->WorldToScreen(point));
        for (const auto& event : {engine::InputEvent::PointerDown(pixel), engine::InputEvent::PointerUp(pixel)}) {
            input.Push(event);
            RunFrames();
        }
    }

    engine::Scenes& scenes = engine::Instance<engine::Scenes>();
};

TEST_F(TestSceneTest, TheCrowdGathersWhereTheGroundWasPressed) {
    RunFrames();
    World3D& world = *World3D::Inst();
    const std::size_t objects = scenes.ObjectCount();
    world.CreateTestUnit(20);
    // Each unit accounts for two scene objects, 40 for 20 units, but only one of the two is a
    // direct child of the map.
    EXPECT_EQ(scenes.ObjectCount(), objects + 40);
    EXPECT_EQ(world.map->Children().size(), 20U);
    world.itemAgents[0]->Object().localPosition.y = 0.25F;

    const Vector3 goal{15, 0, 20};
    Press(goal);
    // With this tag a press on the ground must be ignored: the message count stays at 1 and the
    // crowd still gathers at the first goal, not at (-15, 0, 0).
    world.map->tag = "Build";
    Press({-15, 0, 0});
    EXPECT_EQ(Logged("Hit Ground: "), 1);
    RunSeconds(12);

    for (const engine::SceneObject* one : world.map->Children()) {
        EXPECT_LT(glm::distance(one->Position(), goal), 4);
        for (const engine::SceneObject* other : world.map->Children()) {
            EXPECT_TRUE(one == other || glm::distance(one->Position(), other->Position()) > 0.7F);
        }
    }
    EXPECT_EQ(world.itemAgents[0]->Object().Position().y, 0.25F);
    EXPECT_EQ(Logged("id 不一致!"), 0);
}

TEST_F(TestSceneTest, AMarkedAgentIsNotSteeredAndItsPurgeIsNoticed) {
    RunFrames();
    World3D::Inst()->CreateTestUnit(3);
    RvoSimulator& simulator = RvoSimulator::Inst();
    simulator.Agents()[1]->needDelete = true;
    RunFrames();
    EXPECT_EQ(simulator.Agents()[1]->body->preferredVelocity, Vector3(0));
    EXPECT_NEAR(glm::length(simulator.Agents()[2]->body->preferredVelocity), 5, 1e-4);

    simulator.PurgeDeleted();
    RunFrames();
    EXPECT_EQ(simulator.Agents().size(), 2U);
    // Purging the middle one of three agents shifts the list, and the mismatch is logged rather
    // than passing unnoticed.
    EXPECT_EQ(Logged("id 不一致!"), 2);
}

TEST_F(TestSceneTest, TheSpawnerScattersAroundTheBirthPoint) {
    const Vector3 birth = scenes.Find("BirthPointRed")->localPosition = {100, 2, 50};
    engine::SceneObject& army = *scenes.Find("ArmyGroup");
    army.localPosition = {7, 7, 7};
    army.Get<TestCreateRvoAgent>()->agentNum = 500;
    RunFrames(2);

    ASSERT_EQ(army.Children().size(), 500U);
    std::set<float> offsets;
    for (const engine::SceneObject* soldier : army.Children()) {
        const Vector3 offset = soldier->Position() - birth;
        EXPECT_EQ(offset.y, 0);
        // Both axes go into one set: 500 soldiers give 1000 draws, enough to meet all 30 whole
        // offsets from -15 to 14.
        offsets.insert({offset.x, offset.z});
    }
    EXPECT_EQ(std::tuple(offsets.size(), *offsets.begin(), *offsets.rbegin()), std::tuple(30U, -15, 14));
}

TEST_F(TestSceneTest, GizmosAreForAnEditorOnly) {
    const CustomGizmos& gizmos = *scenes.FindBehaviour<CustomGizmos>();
    const CustomGizmos::Sphere sphere{gizmos.Object().Position(), 1};
    EXPECT_TRUE(gizmos.Marks(true).empty());
    frame::App::Inst().isEditor = true;
    EXPECT_THAT(gizmos.Marks(false), ElementsAre(sphere));
    EXPECT_THAT(gizmos.Marks(true), ElementsAre(sphere, CustomGizmos::Line{sphere.center, Vector3(1), {1, 0, 0, 1}},
                                                CustomGizmos::Cube{Vector3(1), Vector3(1)}));
}

TEST(NewPlayableAsset1, MakesItsClipEvenWhenTheReferenceIsNotBound) {
    NewPlayableAsset1 asset;
    asset.eposedValue.exposedName = "soldier";
    std::string asked;
    const Playable clip = asset.CreatePlayable([&](const std::string& name) {
        asked = name;
        return nullptr;
    });
    EXPECT_EQ(asked, "soldier");
    EXPECT_NE(clip.behaviour, nullptr);
}

}  // namespace
}  // namespace dormant
