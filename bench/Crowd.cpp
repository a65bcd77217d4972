/*
 * Times the crowd solver by itself and checks that the crowd it timed behaved. Two armies are set
 * down as blocks at either end of the field and sent at each other; the benchmark steps the
 * solver, and measures overlaps and strays only afterwards, so that the checks cost no measured
 * time.
 */
#include <algorithm>

#include "battle/crowd/EcsOrcaManager.h"
#include "bench/Sizes.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

namespace bench {
namespace {

using Agents = std::vector<engine::CrowdAgentPtr>;

// 600 frames of 1/60 second are ten seconds: at full speed the armies close 80 units between them,
// just over the 78 between their first rows.
constexpr int kSteps = 600;
constexpr float kSpeed = 4;
constexpr float kTolerableOverlap = 0.2F;

/// `heading` is 1 for up the field and -1 for down.
void AddArmy(int size, float firstRow, float heading, Agents& agents) {
    for (int i = 0; i < size; ++i) {
        const int row = i / kRowLength;
        const auto agent = battle::EcsOrcaManager::Inst().AddAgent(
            {kFirstColumn + kSpacing * (i % kRowLength), 0, firstRow + heading * kSpacing * row});
        agent->radius = 0.5F;
        agent->timeHorizon = 1;
        agent->maxSpeed = kSpeed;
        agent->preferredVelocity = engine::kForward * heading * kSpeed;
        agents.push_back(agent);
    }
}

// Two agents of radius 0.5 touch at a distance of 1 and overlap below 0.8. An agent counts once,
// however many it overlaps. The list must not be empty.
double OverlappingPercent(const Agents& agents) {
    const auto overlapping = std::ranges::count_if(agents, [&](const auto& agent) {
        return std::ranges::any_of(agents, [&](const auto& other) {
            const float touching = agent->radius + other->radius;
            return other != agent && glm::distance(agent->position, other->position) < touching - kTolerableOverlap;
        });
    });
    return 100.0 * static_cast<double>(overlapping) / static_cast<double>(agents.size());
}

bool IsOutside(const engine::CrowdAgentPtr& agent) {
    const engine::Vector3 at = agent->position;
    // Negated as a whole, so that a NaN position, which fails these comparisons, counts as
    // outside.
    return !(at.x >= -50 && at.x <= 30 && at.z >= -30 && at.z <= 70);
}

/// One completed step of the solver, while two armies walk through each other.
void Crowd(benchmark::State& state) {
    const engine::Runtime runtime;
    auto& orca = battle::EcsOrcaManager::Inst();
    orca.AddObstacle();
    Agents agents;
    // Of 5,000 units each army has 36 rows, whose last ones stand at z 19.5 and 20.5, so the
    // blocks start apart.
    AddArmy(static_cast<int>(state.range(0) / 2), -19, 1, agents);
    AddArmy(static_cast<int>(state.range(0) / 2), 59, -1, agents);
    engine::Instance<engine::Time>().BeginFrame(kFrame);

    for ([[maybe_unused]] auto step : state) {
        orca.DoStep();
        orca.simulation.Complete();
    }

    const double overlapping = OverlappingPercent(agents);
    const auto outside = std::ranges::count_if(agents, IsOutside);
    state.counters["overlapping%"] = overlapping;
    state.counters["outside"] = static_cast<double>(outside);
    if (overlapping >= 1 || outside > 0) state.SkipWithError("The crowd overlaps itself or has left the field.");
}
BENCHMARK(Crowd)->Apply(ForEachArmySize)->Iterations(kSteps);

}  // namespace
}  // namespace bench
