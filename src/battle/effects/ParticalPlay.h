#pragma once

#include "battle/effects/EffectPlayer.h"

namespace battle {

/// Plays a particle effect where it was put.
class ParticalPlay final : public EffectPlayer<ParticalPlay> {
public:
    bool isLoop = false;  ///< Then only `PlayEnd` ends it.

    /// For as long as the object's particle system says.
    void Play(std::string_view name, CompleteCall onComplete);
    /// For that many seconds, whatever the particle system says.
    void Play(std::string_view name, float seconds, CompleteCall onComplete);

protected:
    void OnUpdate() override;
};

}  // namespace battle
