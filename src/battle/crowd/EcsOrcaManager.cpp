/*
 * Fences the crowd in with four walls around the active rectangle and advances its simulation by
 * the frame's time. Init builds the walls; OnUpdate moves nobody and merely touches the driver.
 */
#include "battle/crowd/EcsOrcaManager.h"

#include <array>

#include "battle/driver/EcsFightManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace battle {
namespace {

constexpr float kWallThickness = 10;
constexpr float kEndMargin = 10;  ///< Room behind each force's line of birth.
constexpr float kMaxSegmentLength = 10;

engine::Vector3 RandomGroundPoint(int reach) {
    auto& random = engine::Instance<engine::Random>();
    const int x = random.Range(-reach, reach);
    return {x, 0, random.Range(-reach, reach)};
}

}  // namespace

void EcsOrcaManager::AddObstacle() {
    const auto addWall = [this](float x0, float z0, float x1, float z1) {
        // The corners run counter-clockwise, with x to the right and z upwards. This holds only
        // while x0 < x1 and z0 < z1, so pass the lesser values first.
        const std::array<engine::Vector3, 4> corners{{{x0, 0, z1}, {x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}}};
        simulation.AddObstacle(corners, kMaxSegmentLength);
    };
    const float west = activeRect.x;
    const float south = activeRect.y - kEndMargin;
    const float east = activeRect.z;
    const float north = activeRect.w + kEndMargin;
    addWall(west - kWallThickness, south, west, north);
    addWall(east, south, east + kWallThickness, north);
    // The end walls reach one thickness past both sides, from x -60 to 40 with the default
    // rectangle, which closes the corners.
    addWall(west - kWallThickness, north, east + kWallThickness, north + kWallThickness);
    addWall(west - kWallThickness, south - kWallThickness, east + kWallThickness, south);
}

void EcsOrcaManager::DoStep() {
    simulation.Schedule(engine::Instance<engine::Time>().Delta());
}

void EcsOrcaManager::TestAgent() {
    destination = RandomGroundPoint(30);
    for (int i = 0; i < 1000; ++i) {
        const engine::CrowdAgentPtr agent = AddAgent(RandomGroundPoint(10));
        agent->radius = 0.5F;
        agent->obstacleRadius = 0.7F;
        agent->maxSpeed = 5;
        agent->timeHorizon = 15;
    }
}

// Only the driver steps the crowd, so there must be one.
void EcsOrcaManager::OnUpdate() {
    static_cast<void>(EcsFightManager::Inst());
}

}  // namespace battle
