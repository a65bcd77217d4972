/*
 * Counts down a particle effect's time and completes it, unless it loops.
 */
#include "battle/effects/ParticalPlay.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace battle {

void ParticalPlay::Play(std::string_view name, CompleteCall onComplete) {
    const auto& particles = Object().GetOrAdd<engine::ParticleSystem>();
    Play(name, particles.duration, std::move(onComplete));
    // Set after the other Play, which clears the flag; the other way round, a looping effect would
    // end after one duration.
    isLoop = particles.loop;
}

void ParticalPlay::Play(std::string_view name, float seconds, CompleteCall onComplete) {
    skillName = name;
    durTime = seconds;
    isLoop = false;
    completeCall = std::move(onComplete);
}

void ParticalPlay::OnUpdate() {
    if (!isLoop && CountDown()) Complete();
}

}  // namespace battle
