/*
 * Steps many matching transitions as one. `Open` copies the state of a founder, `Admits` and
 * `Seat` take in members, and `Advance` works out each moving run once, into a look for each slot
 * that the objects show. `WriteEach` writes the objects and channels that a look cannot serve, and
 * `End` unseats the members and calls their handlers. Handlers may remove members or dispose
 * objects in the middle of a step, so `writing_`, `written_` and the disposal count record how far
 * it has come.
 */
#include "engine/ui/TransitionCohort.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/ui/Object.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

// The founder gets no seat here: it needs a call of `Seat` like the others, and until then
// `Advance` finds nobody and reports the end.
void Transition::Cohort::Open(const Transition& founder) {
    definition_ = founder.definition_;
    tracks_ = founder.tracks_;
    slots_ = founder.slots_;
    duration_ = founder.duration_;
    followsTimeScale_ = founder.followsTimeScale_;
    time_ = founder.time_;
    lastTime_ = time_;
    runs_ = founder.runs_;
    // Objects differ from member to member and are kept in `objects_`.
    for (Run& run : runs_) run.object = nullptr;
    values_.assign(runs_.size(), 0);
    // What the runs have shown so far, which is the same for every transition that matches this one.
    looks_.assign(slots_, SharedLook{});
    hasUnsharedRuns_ = false;
    for (const Run& run : founder.runs_) {
        const std::uint8_t parts = PartsOf(run.channel);
        hasUnsharedRuns_ = hasUnsharedRuns_ || parts == 0;
        // A run that neither leads nor has started has shown nothing yet, so its part stays with
        // the object.
        if (!run.track->leads && time_ < run.start) continue;
        SharedLook& look = looks_[run.slot];
        // The first run that counts for a slot copies the whole look of the founder's object;
        // later ones just add their parts.
        if (const Object* object = run.object.Get(); object != nullptr && look.parts == 0) look.look = object->Shown();
        look.parts |= parts;
    }
    writing_ = kNoStep;
    members_.clear();
    seated_ = 0;
    objects_.clear();
    live_.clear();
    checkedAt_ = Instance<Stage>().Disposals();
    showsLook_.clear();
    ownLooks_ = 0;
}

bool Transition::Cohort::Admits(const Transition& transition) const {
    // Times are compared exactly: delays of 0.2 and 0.3 stand at -0.2 and -0.3 and do not match.
    if (transition.definition_ != definition_ || transition.time_ != time_ || transition.duration_ != duration_ ||
        transition.followsTimeScale_ != followsTimeScale_ || transition.runs_.size() != runs_.size() ||
        transition.slots_ != slots_) {
        return false;
    }
    // Shared tracks are settled by the pointer; contents are compared just for those that are held
    // apart.
    if (transition.tracks_ != tracks_ && *transition.tracks_ != *tracks_) return false;
    return std::ranges::equal(transition.runs_, runs_, [&](const Run& run, const Run& ours) {
        // The runs may point into different lists, so the positions of their tracks are compared,
        // not the addresses.
        return run.track - transition.tracks_->data() == ours.track - tracks_->data() && run.start == ours.start &&
               run.slot == ours.slot && run.done == ours.done;
    });
}

void Transition::Cohort::Seat(Transition& member) {
    if (member.cohort_ != nullptr) member.cohort_->Unseat(member);
    member.cohort_ = this;
    member.seat_ = members_.size();
    members_.emplace_back(&member);
    ++seated_;
    // With 3 slots, the member in seat 2 gets places 6 to 8. The lists of objects must grow
    // together with `members_` for this to hold.
    const std::size_t first = objects_.size();
    objects_.resize(first + slots_);
    live_.resize(first + slots_);
    showsLook_.resize(first + slots_, 0);
    for (const Run& run : member.runs_) {
        objects_[first + run.slot] = run.object;
        live_[first + run.slot] = run.object.Get();
    }
    for (std::size_t slot = 0; slot < slots_; ++slot) {
        Object* object = live_[first + slot];
        // What something else moves as well is written, so that the last to write wins as it would alone.
        if (object == nullptr || object->shared_ != nullptr) {
            if (object != nullptr) object->LeaveSharedLook();
            ++ownLooks_;
            continue;
        }
        // The place is given along, so that `Unseat` and `TakeDepartures` can tell whose object it
        // is.
        object->ShareLook(looks_[slot], static_cast<std::uint32_t>(first + slot));
        showsLook_[first + slot] = 1;
    }
}

void Transition::Cohort::Unseat(Transition& member) {
    const std::size_t seat = member.seat_;
    member.cohort_ = nullptr;
    // The seat is emptied, not erased, since the places of later members depend on their seat
    // numbers.
    members_[seat] = nullptr;
    --seated_;
    // While seat 5 is being written, seats 0 to 4 leave with the new time, and 5 and later with
    // the old one. `kNoStep` is the largest number, so between steps everyone gets the new time.
    member.time_ = seat < writing_ ? time_ : lastTime_;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // If a step goes from 0.98 to 1.01 past an end at 1, a member not yet written leaves with
        // that run open, so that stopping it to the end still writes the last value.
        member.runs_[r].done = HasWritten(seat, r) ? runs_[r].done : lastTime_ >= runs_[r].end;
    }
    for (std::size_t slot = 0; slot < slots_; ++slot) {
        const std::size_t i = (seat * slots_) + slot;
        if (showsLook_[i] == 0) {
            // `ownLooks_` counts seated members alone, so this object no longer adds to it.
            --ownLooks_;
            continue;
        }
        showsLook_[i] = 0;
        // It keeps what it shows.
        Object* object = objects_[i].Get();
        // The object may show another look by now, or this one for another seat, and that must
        // stay.
        if (object != nullptr && object->shared_ == &looks_[slot] && object->sharedSeat_ == i) {
            object->DropSharedLook();
        }
    }
}

// For the member being written, a run that does not move in this step gives false. `Unseat` then
// goes by `lastTime_`, which is right both for a run long done and for one not yet started.
bool Transition::Cohort::HasWritten(std::size_t seat, std::size_t run) const {
    if (seat != writing_) return seat < writing_;
    const auto written = moving_.begin() + static_cast<std::ptrdiff_t>(written_);
    return std::find(moving_.begin(), written, run) != written;
}

bool Transition::Cohort::Advance(float realSeconds, float gameSeconds) {
    if (seated_ == 0) return false;
    lastTime_ = time_;
    time_ += followsTimeScale_ ? gameSeconds : realSeconds;
    // Done before the looks change, so that objects that have left since the last step are counted
    // and written in this one.
    TakeDepartures();
    // What each run shows now, worked out once for every member, and written once where it is a look.
    moving_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        Run& run = runs_[r];
        if (run.done || time_ < run.start) continue;
        run.done = time_ >= run.end;
        values_[r] = ValueAt(run, run.done ? 1 : Progress(run, time_));
        Apply(run.channel, values_[r], looks_[run.slot]);
        moving_.push_back(r);
    }
    // When every object shows its look and all channels fit in one, the looks above are all that
    // is written, and no member is visited.
    if (!moving_.empty() && (hasUnsharedRuns_ || ownLooks_ > 0)) WriteEach();
    if (time_ < duration_) return true;
    End();
    return false;
}

void Transition::Cohort::WriteEach() {
    const Stage& stage = Instance<Stage>();
    constexpr std::size_t kAhead = 96;
    // Needs at least one moving run, which `Advance` checks.
    const std::uint32_t aheadSlot = runs_[moving_.front()].slot;
    // The member itself is the counter, so that an `Unseat` from a handler sees how far the step
    // has come.
    for (writing_ = 0; writing_ < members_.size(); ++writing_) {
        const std::size_t m = writing_;
        // Objects go only when disposed, so each is asked for its life only when some have been.
        if (stage.Disposals() != checkedAt_) Refresh(stage.Disposals());
        if (m + kAhead < members_.size()) {
            members_[m + kAhead].Prefetch();
            if (const Object* ahead = live_[((m + kAhead) * slots_) + aheadSlot]) ahead->PrefetchLook();
        }
        written_ = 0;
        Guarded([&] {
            while (written_ < moving_.size()) {
                // A page that a step turns may have a handler play this member again, stop it, or dispose objects.
                if (!members_[m]) return;
                if (stage.Disposals() != checkedAt_) Refresh(stage.Disposals());
                // Counted before the write, so that a member that leaves during it takes the run
                // along as written.
                const std::size_t r = moving_[written_++];
                const Run& run = runs_[r];
                const std::size_t i = (m * slots_) + run.slot;
                // The look has already shown this value, so there is nothing to write for the
                // object.
                if (showsLook_[i] != 0 && PartsOf(run.channel) != 0) {
                    // Unless a handler of this step has just given it a look of its own: then it is written, as it
                    // would be alone.
                    if (looks_[run.slot].departures.empty()) continue;
                    TakeDepartures();
                    if (showsLook_[i] != 0) continue;
                }
                if (Object* object = live_[i]) Apply(run.channel, values_[r], *run.track, *object);
            }
        });
    }
    writing_ = kNoStep;
}

void Transition::Cohort::End() {
    // Each member's end reads it, its runs, its objects and its owner, all scattered in memory: they are asked for
    // in three stages ahead, since each stage needs what the one before brought.
    constexpr std::size_t kAhead = 8;
    for (std::size_t m = 0; m < members_.size(); ++m) {
        // At member 0 this asks for the handle of member 24, then for the transition of 16 and the
        // runs of 8.
        if (const std::size_t ahead = m + (3 * kAhead); ahead < members_.size()) {
            members_[ahead].Prefetch();
            if (slots_ > 0) objects_[ahead * slots_].PrefetchLifetime();
        }
        if (const std::size_t ahead = m + (2 * kAhead); ahead < members_.size()) {
            if (const Transition* member = members_[ahead].Get()) member->PrefetchSelf();
            if (const Object* object = slots_ > 0 ? objects_[ahead * slots_].Get() : nullptr) object->PrefetchLook();
        }
        if (const std::size_t ahead = m + kAhead; ahead < members_.size()) {
            if (const Transition* member = members_[ahead].Get()) {
                member->PrefetchRuns();
                __builtin_prefetch(member->owner_);
            }
        }
        Transition* member = members_[m].Get();
        // An earlier handler may have stopped this member or played it again, which empties its
        // seat.
        if (member == nullptr) continue;
        Unseat(*member);
        member->playing_ = false;
        // The member is out and not playing before its handler runs, so the handler may play it
        // again. The callback is taken out first, so that one set by that `Play` is kept.
        Guarded([&] { std::exchange(member->onComplete_, {})(); });
    }
}

// The members still count as playing, and their handlers are kept uncalled.
void Transition::Cohort::Dissolve() {
    for (const Handle<Transition>& member : members_) {
        if (Transition* transition = member.Get()) Unseat(*transition);
    }
}

void Transition::Cohort::Close() {
    // `runs_` still point into these tracks, so they must not be read until `Open` replaces them.
    tracks_.reset();
    members_.clear();
    objects_.clear();
    live_.clear();
}

void Transition::Cohort::TakeDepartures() {
    for (SharedLook& look : looks_) {
        for (const std::uint32_t seat : look.departures) {
            // A place already cleared, as by `Unseat`, is skipped; counting it again would leave
            // `ownLooks_` too high.
            if (showsLook_[seat] != 0) {
                showsLook_[seat] = 0;
                ++ownLooks_;
            }
        }
        look.departures.clear();
    }
}

void Transition::Cohort::Refresh(std::uint64_t disposals) {
    // A handle whose object is gone gives null, which the writing skips.
    for (std::size_t i = 0; i < objects_.size(); ++i) live_[i] = objects_[i].Get();
    checkedAt_ = disposals;
}

}  // namespace engine::ui
