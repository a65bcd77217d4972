/*
 * Drives the crowd solver through its public calls and checks positions and velocities after whole
 * steps. Schedule starts a step and Complete publishes its result, so agents stand still in
 * between. The fixture keeps agents in a list for pairwise distances, and the obstacle tests add
 * rectangular blocks. The final test compares a large melee on one thread and on eight, bit for
 * bit.
 */
#include "engine/crowd/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Error.h"
#include "engine/core/Jobs.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0F / 60;

class CrowdTest : public testing::Test {
protected:
    CrowdAgent& Add(Vector3 position, Vector3 preferredVelocity = Vector3(0)) {
        // The list holds pointers, so the returned reference stays good when later additions make
        // the list grow.
        CrowdAgent& agent = *agents.emplace_back(crowd.AddAgent(position));
        agent.preferredVelocity = preferredVelocity;
        agent.maxSpeed = 4;
        return agent;
    }

    void AddBlock(float x0, float z0, float x1, float z1) {
        crowd.AddObstacle(std::array<Vector3, 4>{{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}}, 3);
    }

    void Step(int count = 1, float seconds = kFrame) {
        // Steps may be scheduled back to back: each Schedule carries on from the one before, and a
        // single Complete ends the last.
        for (int i = 0; i < count; ++i) crowd.Schedule(seconds);
        crowd.Complete();
    }

    [[nodiscard]] float ClosestPair() const {
        float closest = INFINITY;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                closest = std::min(closest, glm::distance(agents[i]->position, agents[j]->position));
            }
        }
        return closest;
    }

    Crowd crowd;
    std::vector<CrowdAgentPtr> agents;
};

TEST_F(CrowdTest, ALoneAgentFollowsItsWishUpToItsSpeedAndMovesOnlyWhenTheStepIsCompleted) {
    const CrowdAgent& agent = Add({1, 7, 2}, {6, 0, 8});
    crowd.Schedule(0.5F);
    EXPECT_EQ(agent.position, Vector3(1, 7, 2));
    crowd.Complete();
    // A second Complete with nothing scheduled must not apply the step again.
    crowd.Complete();
    // The wish has length 10 and is cut to 4, giving (2.4, 0, 3.2). Half a second of that moves x
    // from 1 to 2.2 and z from 2 to 3.6; the height stays 7.
    EXPECT_NEAR(glm::distance(agent.velocity, Vector3(2.4F, 0, 3.2F)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(agent.position, Vector3(2.2F, 7, 3.6F)), 0, 1e-5);
}

TEST_F(CrowdTest, TwoWhoMeetShareTheDetourAndNeverTouch) {
    const CrowdAgent& up = Add({0.1F, 0, -6}, {0, 0, 3});
    const CrowdAgent& down = Add({-0.1F, 0, 6}, {0, 0, -3});
    // At 3 units a second, 260 frames allow 13 units, just enough to go from -6 past 6 with a
    // small loss for the detour.
    for (int frame = 0; frame < 260; ++frame) {
        Step();
        ASSERT_GE(ClosestPair(), 0.999F);
    }
    EXPECT_GT(up.position.z, 6);
    EXPECT_NEAR(up.position.x, 0.5F, 0.1F);
    EXPECT_NEAR(down.position.x, -up.position.x, 1e-3);
}

TEST_F(CrowdTest, AHeapOnOnePointSpreadsOut) {
    // All sixty share one point, so no pair has a direction to part in and the solver must find
    // one itself.
    for (int i = 0; i < 60; ++i) Add({3, 0, 3});
    Step(300);
    EXPECT_GT(ClosestPair(), 0.9F);
}

TEST_F(CrowdTest, AStepOfNoTimeChangesNothing) {
    const CrowdAgent& agent = Add({0, 0, 0}, {1, 0, 0});
    Add({0.2F, 0, 0});
    Step();
    // A copy, unlike the reference above, so it keeps the state from before the empty steps.
    const CrowdAgent before = agent;
    Step(3, 0);
    EXPECT_EQ(agent.position, before.position);
    EXPECT_EQ(agent.velocity, before.velocity);
}

TEST_F(CrowdTest, AgentsMayComeAndGoWhileAStepIsUnderWay) {
    CrowdAgent& leaver = Add({0, 0, 1.5F}, {1, 0, 0});
    const CrowdAgent& walker = Add({0, 0, 0});
    crowd.Schedule(kFrame);
    crowd.RemoveAgent(leaver);
    // Removing an agent twice is harmless. The reference stays valid because the test's own list
    // still holds the agent.
    crowd.RemoveAgent(leaver);
    const CrowdAgent& latecomer = Add({50, 0, 0}, {1, 0, 0});
    EXPECT_EQ(crowd.AgentCount(), 2U);
    crowd.Complete();
    // Added after Schedule, so the step under way does not move it.
    EXPECT_EQ(latecomer.position.x, 50);

    agents[1]->preferredVelocity = {0, 0, 3};
    Step(60);
    EXPECT_EQ(leaver.position, Vector3(0, 0, 1.5F));
    // The walker passes straight through the spot where the removed agent stood, so that agent no
    // longer counts as a neighbour.
    EXPECT_NEAR(glm::distance(walker.position, Vector3(0, 0, 3)), 0, 1e-3);
    EXPECT_NEAR(latecomer.position.x, 51, 1e-3);
}

TEST_F(CrowdTest, AnAgentSlidesAlongAWallPastItsJointsAndRoundItsEnd) {
    AddBlock(-10, 2, 10, 4);
    const CrowdAgent& agent = Add({-9, 0, 1}, {2, 0, 2});
    Step(540);
    // Sliding keeps the full speed along the wall: 540 frames are 9 seconds at 2 units, from -9 to
    // 9. The agent rests half a unit before the wall at z 2.
    EXPECT_NEAR(agent.position.x, 9, 0.01F);
    EXPECT_NEAR(agent.position.z, 1.5F, 0.01F);
    Step(240);
    EXPECT_GT(agent.position.z, 4);
}

TEST_F(CrowdTest, ACrushDoesNotForceAnyoneIntoACornerEvenInLongSteps) {
    AddBlock(-5, -5, 0, 30);
    AddBlock(-5, -5, 30, 0);
    for (int i = 0; i < 100; ++i) Add({1 + i % 10, 0, 1 + i / 10}, {-3, 0, -3});
    // The second round starts from the crush left by the first. At speed 4 a step of half a second
    // could carry an agent 2 units, well into a wall.
    for (const float seconds : {kFrame, 0.5F}) {
        Step(200, seconds);
        for (const auto& agent : agents) ASSERT_GE(std::min(agent->position.x, agent->position.z), 0.49F);
    }
}

TEST_F(CrowdTest, RefusesObstaclesThatAreNone) {
    const std::array<Vector3, 2> corners{{{0, 0, 0}, {1, 0, 0}}};
    EXPECT_THROW(crowd.AddObstacle(std::span(corners).first(1), 1), Error);
    EXPECT_THROW(crowd.AddObstacle(corners, 0), Error);
}

std::vector<Vector3> Melee(int threads) {
    const ThreadLimit limit(threads);
    Crowd crowd;
    std::vector<CrowdAgentPtr> agents;
    for (int i = 0; i < 1000; ++i) {
        // Rows of 40 with a spacing of 1.1. The first 500 walk towards greater z and the rest
        // towards them, so the halves collide.
        agents.push_back(crowd.AddAgent(Vector3(i % 40, 0, i / 40) * 1.1F));
        agents.back()->preferredVelocity = {0, 0, i < 500 ? 4 : -4};
        agents.back()->maxSpeed = 4;
    }
    for (int frame = 0; frame < 120; ++frame) crowd.Schedule(kFrame);
    crowd.Complete();

    std::vector<Vector3> positions;
    positions.reserve(agents.size());
    for (const auto& agent : agents) positions.push_back(agent->position);
    return positions;
}

TEST(Crowd, GivesTheSameBitsOnOneThreadAndOnEight) {
    // Exact equality, with no tolerance: the result must not depend on how the work was split.
    EXPECT_TRUE(Melee(1) == Melee(8));
}

}  // namespace
}  // namespace engine
