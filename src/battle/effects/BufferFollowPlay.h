#pragma once

#include "battle/effects/EffectPlayer.h"
#include "engine/crowd/CrowdAgent.h"

namespace battle {

/// Plays a buff's effect on a unit, wherever the unit goes.
class BufferFollowPlay final : public EffectPlayer<BufferFollowPlay> {
public:
    int key = 0;         ///< The buff's; the caller sets it.
    bool isLoop = true;  ///< Otherwise it ends after its particle system's duration.
    engine::Vector3 offsetPos{0};
    engine::CrowdAgentPtr agent;  ///< Without one the effect stays where it is.
    bool isRun = false;

    void Play(std::string_view name, engine::CrowdAgentPtr followed, CompleteCall onComplete);
    void PlayEnd() override;

    /// Moves the effect to its agent now.
    void Follow();

protected:
    void OnUpdate() override;
};

}  // namespace battle
