#include "engine/ui/Animator.h"

#include <utility>

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

Animator::Animator() {
    Instance<FrameEvents>().onUpdate.Add({this, &Animator::Advance});
}

Animator::~Animator() = default;

Tween& Animator::Start(std::unique_ptr<Tween> tween) {
    return *tweens_.emplace_back(std::move(tween));
}

void Animator::Start(Transition& transition) {
    if (!std::exchange(transition.scheduled_, true)) transitions_.emplace_back(&transition);
}

std::vector<Tween*> Animator::TweensOf(const Object& target) const {
    std::vector<Tween*> found;
    for (const std::unique_ptr<Tween>& tween : tweens_) {
        if (!tween->IsOver() && tween->Target() == &target) found.push_back(tween.get());
    }
    return found;
}

void Animator::Advance() {
    const float realSeconds = Instance<Time>().RealDelta();
    const float gameSeconds = Instance<Time>().Delta();
    const std::size_t tweenCount = tweens_.size();
    const std::size_t transitionCount = transitions_.size();
    for (std::size_t i = 0; i < tweenCount; ++i) Guarded([&] { tweens_[i]->Advance(realSeconds, gameSeconds); });
    for (std::size_t i = 0; i < transitionCount; ++i) {
        if (Transition* transition = transitions_[i].Get())
            Guarded([&] { transition->Advance(realSeconds, gameSeconds); });
    }

    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return tween->IsOver(); });
    std::erase_if(transitions_, [](const Handle<Transition>& transition) {
        if (transition) transition->scheduled_ = transition->IsPlaying();
        return !transition || !transition->scheduled_;
    });
}

}  // namespace engine::ui
