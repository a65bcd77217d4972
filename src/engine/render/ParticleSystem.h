#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Emitter.h"

namespace engine {

/// An effect made of emitters, which moves with its object and runs on game time. It plays from the start whenever its
/// object becomes active, and never draws from the game's random source.
class ParticleSystem : public Drawable {
public:
    float duration = 1;  ///< Seconds. Emitters that repeat go on showing after it, until the effect is stopped.
    bool loop = false;
    /// When above 0, only one effect of this name shows on each square of ground of this size, so that a crowd of them
    /// hides neither the battle nor each other.
    float spacing = 0;
    std::vector<Emitter> emitters;

    static void Describe(auto& field) {
        field("duration", &ParticleSystem::duration);
        field("loop", &ParticleSystem::loop);
        field("spacing", &ParticleSystem::spacing);
        field("emitters", &ParticleSystem::emitters);
    }

    /// From the start.
    void Play();
    void Stop() { isStarted_ = false; }
    /// False once it was stopped or, unless it loops, its duration is over.
    [[nodiscard]] bool IsPlaying() const;

    void Submit(RenderQueue& queue) override;

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

private:
    [[nodiscard]] float Age() const;

    bool isStarted_ = false;
    double startTime_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace engine
