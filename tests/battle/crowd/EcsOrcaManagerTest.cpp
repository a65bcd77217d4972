/*
 * Drives the crowd simulation by hand, moving the shared clock on by 0.1 real seconds before each
 * DoStep, and reads from the agents where walls stop them and when a step shows.
 */
#include "battle/crowd/EcsOrcaManager.h"

#include "engine/core/Time.h"
#include "support/RuntimeTest.h"

namespace battle {
namespace {

class EcsOrcaManagerTest : public test::RuntimeTest {
protected:
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.1F);
            orca.DoStep();
        }
    }

    engine::Time& time = engine::Instance<engine::Time>();
    EcsOrcaManager& orca = EcsOrcaManager::Inst();
};

TEST_F(EcsOrcaManagerTest, TheWallsCloseAllFourCornersEvenWhenAddedTwice) {
    orca.AddObstacle();
    orca.Init();
    for (const engine::Vector3 corner :
         {engine::Vector3(-49.5, 0, -29.5), {29.5, 0, -29.5}, {-49.5, 0, 69.5}, {29.5, 0, 69.5}}) {
        const auto agent = orca.AddAgent({0, 0, 0});
        // Pushes 10 per axis for 15 seconds; the longest way, 69.5, takes about 7.
        agent->preferredVelocity = glm::sign(corner) * 10.0F;
        Step(150);
        EXPECT_NEAR(glm::distance(agent->position, corner), 0, 0.01) << corner.x << ", " << corner.z;
    }
}

TEST_F(EcsOrcaManagerTest, EachCallShowsTheStepOfTheCallBeforeInGameTime) {
    const auto agent = orca.AddAgent({0, 0, 0});
    agent->preferredVelocity = {1, 0, 0};
    time.timeScale = 3;
    Step(1);
    EXPECT_EQ(agent->position.x, 0);
    // The first step covered 0.1 * 3 = 0.3. At scale 0 the next call shows it and the other four
    // add nothing.
    time.timeScale = 0;
    Step(5);
    EXPECT_FLOAT_EQ(agent->position.x, 0.3F);
}

}  // namespace
}  // namespace battle
