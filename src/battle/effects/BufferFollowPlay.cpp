/*
 * Keeps a pooled effect at its agent's position plus an offset, frame by frame, until PlayEnd or,
 * unless it loops, the end of its time.
 */
#include "battle/effects/BufferFollowPlay.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace battle {

void BufferFollowPlay::Play(std::string_view name, engine::CrowdAgentPtr followed, CompleteCall onComplete) {
    skillName = name;
    agent = std::move(followed);
    completeCall = std::move(onComplete);
    durTime = Object().GetOrAdd<engine::ParticleSystem>().duration;
    isRun = true;
}

void BufferFollowPlay::PlayEnd() {
    // A looping effect ignores durTime, so only this flag stops it from following.
    isRun = false;
    PooledEffect::PlayEnd();
}

void BufferFollowPlay::Follow() {
    if (agent) Object().SetPosition(agent->position + offsetPos);
}

void BufferFollowPlay::OnUpdate() {
    if (!isRun) return;
    Follow();
    if (!isLoop && CountDown()) Complete();
}

}  // namespace battle
