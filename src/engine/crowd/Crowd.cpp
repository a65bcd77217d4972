/*
 * Moves a crowd of agents in steps solved on worker threads. `Schedule` copies the agents into
 * bodies and starts a job; the job sorts them into a grid and finds a velocity for each from its
 * obstacles and nearest neighbours. `Complete` waits for the job and writes the results back to
 * the agents. Between the two, the workers use only what `Step` holds, and whatever changes that
 * state has to call `Complete` first.
 */
#include "engine/crowd/Crowd.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Jobs.h"
#include "engine/crowd/NeighbourGrid.h"
#include "engine/crowd/Obstacles.h"
#include "engine/crowd/Reciprocal.h"
#include "engine/crowd/VelocityProgram.h"

namespace engine {

using namespace avoidance;

namespace {

constexpr std::size_t kBodiesPerTask = 96;

Vector2 OnGround(const Vector3& vector) {
    return {vector.x, vector.z};
}

Body BodyOf(const CrowdAgent& agent, std::size_t index) {
    return {.position = OnGround(agent.position),
            .velocity = OnGround(agent.velocity),
            .preferredVelocity = OnGround(agent.preferredVelocity),
            .radius = agent.radius,
            .obstacleRadius = agent.obstacleRadius,
            .maxSpeed = std::max(agent.maxSpeed, 0.0F),
            .timeHorizon = agent.timeHorizon,
            .obstacleTimeHorizon = agent.obstacleTimeHorizon,
            .neighbourDistance = agent.neighbourDistance,
            .index = static_cast<std::uint32_t>(index)};
}

}  // namespace

/// Everything that the workers touch. Each body's velocity follows from the state before the step alone, so it does not
/// matter which thread solves it, or when.
struct Crowd::Step {
    Obstacles obstacles;
    std::vector<Body> bodies;  ///< Empty unless a step is scheduled.
    float deltaTime = 0.0F;
    NeighbourGrid grid;
    std::vector<Vector2> velocities;  ///< The result, by place in the grid.
    Job job;                          ///< Last, so that it is waited for before the rest goes.

    void Run() {
        // The grid keeps its own copy of the bodies, ordered by cell. From here on a place means
        // an index in that order, and `Body::index` leads back to the agent.
        grid.Rebuild(bodies);
        velocities.resize(bodies.size());
        ParallelFor(bodies.size(), kBodiesPerTask, [this](std::size_t begin, std::size_t end) { Solve(begin, end); });
    }

    void Solve(std::size_t begin, std::size_t end) {
        const std::span<const Body> placed = grid.Bodies();
        // These buffers belong to one range of bodies, so threads share none of them, and they are
        // reused from body to body.
        NeighbourGrid::Search search;
        std::vector<Obstacles::Contact> contacts;
        VelocityProgram program;
        for (auto place = static_cast<std::uint32_t>(begin); place < end; ++place) {
            const Body& body = placed[place];
            program.Clear();
            obstacles.Limit(body, deltaTime, contacts, program);
            for (const std::uint32_t neighbour : grid.Nearest(place, search)) {
                program.Prefer(ReciprocalLimit(body, placed[neighbour], deltaTime));
            }
            // Each place is written by just one range, so the workers need no lock.
            velocities[place] = program.Solve(body.preferredVelocity, body.maxSpeed);
        }
    }
};

Crowd::Crowd() : step_(std::make_unique<Step>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Step`.
Crowd::~Crowd() = default;

CrowdAgentPtr Crowd::AddAgent(const Vector3& position) {
    auto agent = std::make_shared<CrowdAgent>();
    agent->position = position;
    return agents_.emplace_back(std::move(agent));
}

void Crowd::RemoveAgent(CrowdAgent& agent) {
    // A second removal would be counted twice and make `AgentCount` too low.
    if (agent.isRemoved_) return;
    agent.isRemoved_ = true;
    // The entry itself stays in `agents_` for now, since a running step refers to agents by their
    // index there.
    ++removedCount_;
}

void Crowd::AddObstacle(std::span<const Vector3> corners, float maxSegmentLength) {
    if (corners.size() < 2) throw Error("An obstacle needs two corners or more, not {}.", corners.size());
    // Written as a negation so that NaN is refused as well.
    if (!(maxSegmentLength > 0.0F)) throw Error("An obstacle cannot be cut into pieces of {}.", maxSegmentLength);

    // The workers read the obstacles, so a running step has to end before they change.
    Complete();
    std::vector<Vector2> outline;
    std::ranges::transform(corners, std::back_inserter(outline), OnGround);
    step_->obstacles.Add(outline, maxSegmentLength);
}

void Crowd::Schedule(float deltaTime) {
    // Has to come before the erasing below, which shifts the indices that the finished step still
    // needs for writing back.
    Complete();
    if (removedCount_ > 0) {
        std::erase_if(agents_, [](const CrowdAgentPtr& agent) { return agent->isRemoved_; });
        removedCount_ = 0;
    }
    // Returning here leaves `bodies` empty, so the next `Complete` has nothing to do.
    if (deltaTime <= 0.0F || agents_.empty()) return;

    step_->deltaTime = deltaTime;
    for (std::size_t i = 0; i < agents_.size(); ++i) step_->bodies.push_back(BodyOf(*agents_[i], i));
    step_->job.Start([step = step_.get()] { step->Run(); });
}

void Crowd::Complete() {
    // Bodies double as the mark of a scheduled step; clearing them below makes a repeated call
    // harmless.
    if (step_->bodies.empty()) return;
    step_->job.Wait();
    step_->bodies.clear();

    const std::span<const Body> placed = step_->grid.Bodies();
    for (std::size_t place = 0; place < placed.size(); ++place) {
        // The index still fits: agents added meanwhile were appended, and removed ones are still
        // in the list.
        CrowdAgent& agent = *agents_[placed[place].index];
        if (agent.isRemoved_) continue;
        const Vector2 velocity = step_->velocities[place];
        agent.velocity = {velocity.x, 0.0F, velocity.y};
        // Added to the present position, not the copied one, so a move made during the step is
        // kept. The velocity's y is 0, which leaves the height alone.
        agent.position += agent.velocity * step_->deltaTime;
    }
}

}  // namespace engine
