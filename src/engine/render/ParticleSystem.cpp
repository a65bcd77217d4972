/*
 * Keeps only a start time and a seed, from which the emitters are shown anew each frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Makes every showing of an effect differ.
struct EffectSeeds : Random {};

}  // namespace

void ParticleSystem::Play() {
    isStarted_ = true;
    startTime_ = Instance<Time>().Now();
    seed_ = Instance<EffectSeeds>().Next();
}

bool ParticleSystem::IsPlaying() const {
    return isStarted_ && (loop || Age() < duration);
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (!isStarted_) return;
    const Matrix4 world = Object().WorldMatrix();
    if (spacing > 0 && !queue.ClaimSpot(Object().name, world[3], spacing)) return;
    const float age = Age();
    // The same seed each frame gives an emitter the same number until the next `Play`.
    Random seeds(seed_);
    for (const Emitter& emitter : emitters) {
        // With a duration of 2, a looping effect aged 5 passes 1, but 5 to emitters that repeat.
        emitter.Submit(queue, world, loop && !emitter.Repeats ? std::fmod(age, duration) : age, seeds.Next());
    }
}

float ParticleSystem::Age() const {
    return static_cast<float>(Instance<Time>().Now() - startTime_);
}

}  // namespace engine
