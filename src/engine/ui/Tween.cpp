/*
 * Runs a value from one point to another and hands it to a setter and an update handler. To passes
 * the new tween to the Animator, which owns it, so callers chain settings on a reference only.
 * Natural endings and completing kills both go through Finish, and over_ keeps a tween from ending
 * twice.
 */
#include "engine/ui/Tween.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Object.h"

namespace engine::ui {

Tween::Tween(Vector2 from, Vector2 to, float seconds, Object* target, Setter setter)
    : from_(from),
      to_(to),
      value_(from),
      duration_(seconds),
      hasTarget_(target != nullptr),
      target_(target),
      setter_(std::move(setter)) {}

Tween& Tween::To(float from, float to, float seconds, Object* target) {
    return To({from, 0}, {to, 0}, seconds, target);
}

Tween& Tween::To(Vector2 from, Vector2 to, float seconds, Object* target, Setter setter) {
    return Instance<Animator>().Start(std::unique_ptr<Tween>(new Tween(from, to, seconds, target, std::move(setter))));
}

void Tween::KillAll(const Object& target, bool complete) {
    for (Tween* tween : Instance<Animator>().TweensOf(target)) tween->Kill(complete);
}

bool Tween::IsTweening(const Object& target) {
    return !Instance<Animator>().TweensOf(target).empty();
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetPath(Vector2 control) {
    control_ = control;
    return *this;
}

Tween& Tween::FollowTimeScale() {
    followsTimeScale_ = true;
    return *this;
}

Tween& Tween::OnUpdate(Callback<Tween&> handler) {
    onUpdate_ = std::move(handler);
    return *this;
}

Tween& Tween::OnComplete(Callback<Tween&> handler) {
    onComplete_ = std::move(handler);
    return *this;
}

// Without complete, or when a target was given but has gone, the tween ends with no last value and
// no handler called.
void Tween::Kill(bool complete) {
    if (over_) return;
    if (complete && (!hasTarget_ || target_)) {
        Finish();
        return;
    }
    over_ = true;
    EndLifetime();
}

Object* Tween::Target() const {
    return target_.Get();
}

// With delay 1 and duration 2, an elapsed time of 2 gives 0.5. A duration of zero steps from 0 to
// 1 when the delay is over, which avoids the division.
float Tween::NormalizedTime() const {
    if (duration_ <= 0) return elapsed_ >= delay_ ? 1 : 0;
    return std::clamp((elapsed_ - delay_) / duration_, 0.0F, 1.0F);
}

void Tween::Advance(float realSeconds, float gameSeconds) {
    // An empty handle alone can't tell a lost target from one never given, hence hasTarget_.
    if (hasTarget_ && Target() == nullptr) Kill();
    if (over_) return;
    elapsed_ += followsTimeScale_ ? gameSeconds : realSeconds;
    if (elapsed_ >= delay_ + duration_) {
        Finish();
    } else if (elapsed_ >= delay_) {
        // During the delay nothing is applied, so the setter isn't called with the start value.
        Apply();
    }
}

void Tween::Apply() {
    const float progress = over_ ? 1 : Eased(ease_, NormalizedTime());
    // Mixing the two mixes gives the quadratic curve: from 0 over control 10 to 0, progress 0.5
    // yields 5.
    value_ = control_ ? glm::mix(glm::mix(from_, *control_, progress), glm::mix(*control_, to_, progress), progress)
                      : glm::mix(from_, to_, progress);
    if (setter_) setter_(value_);
    onUpdate_(*this);
}

void Tween::Finish() {
    // Set before Apply, which then uses progress 1 whatever the ease, and before the handlers,
    // whose calls to Kill then return at once.
    over_ = true;
    EndLifetime();
    elapsed_ = delay_ + duration_;
    Apply();
    onComplete_(*this);
}

}  // namespace engine::ui
