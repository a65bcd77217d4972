/*
 * Steps tweens, looping transitions and cohorts of other transitions on each update of the frame.
 * Tweens are owned here until they are over, while looping transitions are held by handles, as
 * their owners may destroy them. Handlers can start more while a list is being walked, so the
 * walks go by index up to a count taken before, and the gaps are closed afterwards.
 */
#include "engine/ui/Animator.h"

#include <utility>

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/TransitionCohort.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

Animator::Animator() {
    Instance<FrameEvents>().onUpdate.Add({this, &Animator::Advance});
}

Animator::~Animator() {
    for (const std::unique_ptr<Transition::Cohort>& cohort : cohorts_) cohort->Dissolve();
}

// The reference holds until the end of the step in which the tween is over.
Tween& Animator::Start(std::unique_ptr<Tween> tween) {
    return *tweens_.emplace_back(std::move(tween));
}

void Animator::Start(Transition& transition) {
    if (transition.loops_) {
        // Played again while it is still listed, it keeps its one entry and so is not stepped
        // twice a frame.
        if (!std::exchange(transition.scheduled_, true)) transitions_.emplace_back(&transition);
        return;
    }
    // Earlier cohorts have already been stepped, so a newcomer would be out of time with them.
    for (std::size_t i = forming_; i < cohorts_.size(); ++i) {
        if (cohorts_[i]->Admits(transition)) return cohorts_[i]->Seat(transition);
    }
    std::unique_ptr<Transition::Cohort>& cohort = cohorts_.emplace_back();
    if (spare_.empty()) {
        cohort = std::make_unique<Transition::Cohort>();
    } else {
        cohort = std::move(spare_.back());
        spare_.pop_back();
    }
    cohort->Open(transition);
    cohort->Seat(transition);
}

std::vector<Tween*> Animator::TweensOf(const Object& target) const {
    std::vector<Tween*> found;
    for (const std::unique_ptr<Tween>& tween : tweens_) {
        // A tween that is over stays listed until the end of the next step, so it is left out
        // here.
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
    // In one pass, since a great battle plays thousands at once: those that go on close up behind those that end.
    // Each is asked of the memory in three stages ahead of its turn, since each stage needs what the last brought.
    constexpr std::size_t kAhead = 6;
    // The transition at 18 has its handle fetched at turn 0, its runs at 6 and its targets at 12,
    // and is stepped at 18.
    const auto prefetch = [&](std::size_t i) {
        if (i + 3 * kAhead < transitionCount) transitions_[i + 3 * kAhead].Prefetch();
        if (i + 2 * kAhead < transitionCount) {
            if (const Transition* ahead = transitions_[i + 2 * kAhead].Get()) ahead->PrefetchRuns();
        }
        if (i + kAhead < transitionCount) {
            if (const Transition* ahead = transitions_[i + kAhead].Get()) ahead->PrefetchTargets();
        }
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < transitionCount; ++i) {
        prefetch(i);
        Transition* transition = transitions_[i].Get();
        if (transition == nullptr) continue;
        Guarded([&] { transition->Advance(realSeconds, gameSeconds); });
        // Asked again, since its own handlers may have destroyed it.
        if (transitions_[i].Get() == nullptr) continue;
        // The flag stays true during the step, so a handler that replays the transition adds no
        // second entry; this line then finds it playing and keeps it.
        transition->scheduled_ = transition->IsPlaying();
        if (transition->scheduled_) transitions_[kept++] = std::move(transitions_[i]);
    }
    // Those that the handlers started meanwhile.
    const auto started = transitions_.begin() + static_cast<std::ptrdiff_t>(transitionCount);
    std::move(started, transitions_.end(), transitions_.begin() + static_cast<std::ptrdiff_t>(kept));
    // With ten before, three of them ended and two started meanwhile, this leaves 7 + (12 - 10) =
    // 9.
    transitions_.resize(kept + (transitions_.size() - transitionCount));

    // Cohorts that handlers found meanwhile wait for the next frame, and may still be joined until then.
    const std::size_t cohortCount = cohorts_.size();
    // Raised for the length of the loop, so that handlers can join none of the cohorts being
    // stepped.
    forming_ = cohortCount;
    std::size_t keptCohorts = 0;
    for (std::size_t i = 0; i < cohortCount; ++i) {
        if (cohorts_[i]->Advance(realSeconds, gameSeconds)) {
            cohorts_[keptCohorts++] = std::move(cohorts_[i]);
        } else {
            cohorts_[i]->Close();
            spare_.push_back(std::move(cohorts_[i]));
        }
    }
    std::move(cohorts_.begin() + static_cast<std::ptrdiff_t>(cohortCount), cohorts_.end(),
              cohorts_.begin() + static_cast<std::ptrdiff_t>(keptCohorts));
    cohorts_.resize(keptCohorts + (cohorts_.size() - cohortCount));
    // The cohorts founded during the loop now begin here, after those that go on.
    forming_ = keptCohorts;

    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return tween->IsOver(); });
}

}  // namespace engine::ui
