#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/entities/CommandBuffer.h"
#include "engine/entities/World.h"

namespace engine {

/// What a system works with in one update.
struct SystemContext {
    World& world;
    CommandBuffer& commands;  ///< Played back at the start of the next update.
    float deltaTime;          ///< Seconds of scaled time.
};

/// One step of an update.
class System {
public:
    virtual ~System() = default;
    virtual void Update(const SystemContext& context) = 0;
};

/// Groups run in this order.
enum class SystemGroup { Simulation, LateSimulation };

/// A world and the systems that run on it.
class Simulation {
public:
    /// Within a group, systems run in the order of adding.
    template <class T>
    void Add(SystemGroup group = SystemGroup::Simulation) {
        groups_.at(static_cast<std::size_t>(group)).push_back(std::make_unique<T>());
    }

    /// Plays back the commands of the previous update, then runs every system once.
    void Update(float deltaTime);

    [[nodiscard]] World& Entities() { return world_; }

private:
    World world_;
    CommandBuffer commands_{world_};
    std::array<std::vector<std::unique_ptr<System>>, 2> groups_;
};

}  // namespace engine
