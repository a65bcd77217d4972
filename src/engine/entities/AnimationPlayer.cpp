/*
 * Keeps a clip's clock: Run caches the length and looping of the chosen clip, and Advance, which
 * the system calls for each player, moves the time within them.
 */
#include "engine/entities/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Model.h"

namespace engine {

AnimationPlayer::Clip AnimationPlayer::Find(int clipId) const {
    // A negative id turns into a huge index, so it fails the bounds test and yields the empty
    // clip.
    const auto index = static_cast<std::size_t>(clipId);
    return clips_ && index < clips_->size() ? (*clips_)[index] : Clip{};
}

float AnimationPlayer::Length(int clipId) const {
    return static_cast<float>(std::max(Find(clipId).frameCount - 1, 0)) / Model::kFramesPerSecond;
}

void AnimationPlayer::Run(int clipId, float speedFactor) {
    clipId_ = clipId;
    speedFactor_ = speedFactor;
    time_ = 0.0F;
    length_ = Length(clipId);
    // A clip of one frame or none has length 0, and fmod by 0 would give NaN, so it never loops.
    loops_ = Find(clipId).loops && length_ > 0.0F;
}

void AnimationPlayer::Advance(float deltaTime) {
    time_ += deltaTime * speedFactor_;
    if (time_ > length_) time_ = loops_ ? std::fmod(time_, length_) : length_;
}

void AnimationPlayerSystem::Update(const SystemContext& context) {
    context.world.Each<AnimationPlayer>([&](Entity, AnimationPlayer& player) { player.Advance(context.deltaTime); });
}

}  // namespace engine
