#pragma once

#include <string>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace battle {

/// A behaviour that runs a pooled effect object on game time. It stays on the object from one use to the next.
class PooledEffect : public engine::Behaviour {
public:
    float durTime = -1;     ///< Seconds left; -1 once it has ended.
    std::string skillName;  ///< The effect's name, and so its pool's.

    /// Returns the object to its pool, without calling back. Does nothing more when it is there already.
    virtual void PlayEnd();

protected:
    void ReturnToPool();
    /// Takes this frame off `durTime`; true when that ends it.
    [[nodiscard]] bool CountDown();
};

/// Adds the callback of a player that has run its time.
template <class Player>
class EffectPlayer : public PooledEffect {
public:
    using CompleteCall = engine::Callback<Player&>;

    CompleteCall completeCall;

protected:
    void Complete() {
        PlayEnd();
        // Forgotten before the call, which may start this very object anew.
        std::exchange(completeCall, {})(static_cast<Player&>(*this));
    }
};

}  // namespace battle
