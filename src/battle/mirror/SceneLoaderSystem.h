#pragma once

#include "engine/entities/Simulation.h"

namespace battle {

/// Starts loading the scene of every `SceneLoader` request, and destroys the requests.
class SceneLoaderSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;
};

}  // namespace battle
