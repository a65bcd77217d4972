/*
 * Turns a markup element into timed tracks and plays them on the objects of a component. The
 * constructor parses and sorts the tracks once; `Play` has `Rewind` bind them to objects as runs,
 * and `Seek` then writes the runs that have started. `Advance` steps a transition that plays
 * alone, while a cohort does the same work for many through the static helpers for progress, value
 * and writing. A write may call a handler that plays or stops this same transition, so `plays_` is
 * compared after writing, and the older call gives way when it has changed.
 */
#include "engine/ui/Transition.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TransitionCohort.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

/// The value at `progress` along evenly spaced keys; an overshooting ease continues the outer segments.
float Sample(const std::vector<float>& keys, float progress) {
    // One key has no segment to mix, and `size() - 2` below would wrap around. The keys must not
    // be empty, which the callers check.
    if (keys.size() == 1) return keys.front();
    const float along = progress * static_cast<float>(keys.size() - 1);
    // The index is clamped but the fraction is not. Keys 0, 10, 4 at progress 0.75 give 1.5 along,
    // so halfway from 10 to 4, which is 7. At progress 1.1 it is 2.2 along, still on segment 1
    // with fraction 1.2, which gives 2.8.
    const auto index = static_cast<std::size_t>(std::clamp(along, 0.0F, static_cast<float>(keys.size() - 2)));
    return glm::mix(keys[index], keys[index + 1], along - static_cast<float>(index));
}

}  // namespace

Transition::Transition(Component& owner, const Element& element) : owner_(&owner), definition_(&element) {
    for (const auto& [name, text] : element.attributes) {
        if (name == "name")
            name_ = text;
        else if (name == "auto")
            automatic_ = Value(text).Bool();
        else if (name == "loop")
            loops_ = Value(text).Bool();
        else if (name == "time")
            shortest_ = Value(text).Float();
        else
            throw Error("has no attribute \"{}\"", name);
    }
    std::vector<Track> tracks;
    for (const Element& step : element.children) Blame(step, [&] { ReadStep(step, tracks); });
    // Stable, so that tracks with equal starts keep their markup order and the later one writes
    // last. It must come before the marking of leading tracks, which takes the first in the list
    // for the earliest.
    std::ranges::stable_sort(tracks, {}, &Track::start);
    MarkLeadingTracks(tracks);
    // Copies of one item share their tracks, so that telling whether two may step together is quick.
    static std::map<const Element*, std::weak_ptr<const std::vector<Track>>> shared;
    // Held weakly, so that this table does not keep tracks alive once the last transition that
    // uses them is gone.
    std::weak_ptr<const std::vector<Track>>& same = shared[&element];
    tracks_ = same.lock();
    // The address of an element does not prove that its content is the same as before, so the
    // tracks are compared too, `leads` included.
    if (!tracks_ || *tracks_ != tracks) {
        tracks_ = std::make_shared<const std::vector<Track>>(std::move(tracks));
        same = tracks_;
    }
}

Transition::~Transition() {
    // Leaves the cohort while the runs still exist, since `Unseat` writes into them.
    if (cohort_ != nullptr) cohort_->Unseat(*this);
}

// Makes one track for each changed property, all with the timing of the step: a tween with alpha
// "0 1" and dx "10 0" gives two tracks.
void Transition::ReadStep(const Element& step, std::vector<Track>& tracks) const {
    const bool sets = Value(step.tag).OneOf<bool>({"tween", "set"});
    Track timing;
    // Changes wait until all attributes are read, since a target or a time may stand after them.
    std::vector<const Attribute*> changes;
    for (const Attribute& attribute : step.attributes) {
        const Value value(attribute.value);
        if (attribute.name == "target")
            timing.target = attribute.value;
        else if (attribute.name == "at")
            timing.start = value.Float();
        else if (attribute.name == "time")
            timing.duration = value.Float();
        else if (attribute.name == "stagger")
            timing.stagger = value.Float();
        else if (attribute.name == "ease")
            timing.ease = ParseEase(value);
        else
            changes.push_back(&attribute);
    }
    ForEachTarget(timing.target, [](Object* /*object*/) {});  // A wrong name is reported now, with its line.

    for (const Attribute* change : changes) {
        Track& track = tracks.emplace_back(timing);
        // A `set` keeps the default channel, Attribute, and has no keys: its text is applied as it
        // is.
        if (sets) {
            track.attribute = change->name;
            track.value = change->value;
            continue;
        }
        // The names stand in the order of `Channel`, with dx and dy for the two shifts. A new
        // channel needs the same place in both lists.
        track.channel = Value(change->name)
                            .OneOf<Channel>({"alpha", "scale", "scaleX", "scaleY", "rotation", "amount", "dx", "dy"});
        for (const Value& key : Value(change->value).Split(' ')) track.keys.push_back(key.Float());
    }
}

// With alpha "0 1" at 0 and alpha "1 0" at 2 on one target, just the first leads; if the second
// did too, the play would begin with alpha 1. A single key is where the track ends, so it must not
// show early. Targets are compared as text: "*" and the name of a child count as different.
void Transition::MarkLeadingTracks(std::vector<Track>& tracks) {
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        track->leads = track->keys.size() > 1 && std::none_of(tracks.begin(), track, [&](const Track& earlier) {
                           return earlier.target == track->target && earlier.channel == track->channel;
                       });
    }
}

template <class Each>
void Transition::ForEachTarget(const std::string& target, const Each& each) const {
    // A replacement that no longer lives is passed over, and the name is looked up as if it had
    // never been given.
    if (const auto found = retargeted_.find(target); found != retargeted_.end() && found->second) {
        each(found->second.Get());
    } else if (target.empty()) {
        each(owner_);
    } else if (target == "*" || target.ends_with("/*")) {
        // A copy, since what a step sets may move children about.
        const Component& parent =
            target == "*" ? *owner_ : owner_->Child<Component>(target.substr(0, target.size() - 2));
        for (Object* child : std::vector<Object*>(parent.Children())) each(child);
    } else {
        each(&owner_->Child<Object>(target));
    }
}

void Transition::Play(Callback<> onComplete, float delay) {
    // Must come before `Rewind`: `Unseat` stores `done` by run index, so the runs must still be
    // those that the cohort knows.
    if (cohort_ != nullptr) cohort_->Unseat(*this);
    const std::uint16_t play = ++plays_;
    onComplete_ = std::move(onComplete);
    playing_ = true;
    Rewind();
    // A delay of 0.3 begins at time -0.3, so a run that starts at 0 waits that long. Leading
    // tracks have shown their first key already, in `Rewind`.
    Seek(-delay);
    // If a handler has played this meanwhile, that call has started it; if one has stopped it, it
    // must stay stopped.
    if (plays_ == play) Instance<Animator>().Start(*this);
}

void Transition::Stop(bool toEnd) {
    if (!std::exchange(playing_, false)) return;
    ++plays_;
    // Brings back the time and the `done` flags from the cohort, so that the `Seek` below writes
    // just what is still open.
    if (cohort_ != nullptr) cohort_->Unseat(*this);
    onComplete_ = {};
    // Comes last, when the state is settled, so that a `Play` made by a handler in here is not
    // undone.
    if (toEnd) Seek(duration_);
}

void Transition::SetTarget(const std::string& target, Object& object) {
    retargeted_[target] = &object;
}

void Transition::Rewind() {
    // A pooled copy plays again and again on the same objects, so its runs are redone where they stand.
    std::size_t count = 0;
    slots_ = 0;
    // The `time` of the element is a lower bound: it can lengthen the play but does not cut off a
    // track.
    duration_ = shortest_;
    for (const Track& track : *tracks_) {
        float start = track.start;
        ForEachTarget(track.target, [&](Object* object) {
            const auto made = runs_.begin() + static_cast<std::ptrdiff_t>(count);
            // Searches the runs already made in this pass, so that one object gets one slot:
            // objects A, B, A get slots 0, 1, 0.
            const auto same = std::find_if(runs_.begin(), made, [&](const Run& run) { return run.object == object; });
            const auto slot = static_cast<std::uint32_t>(same != made ? same->slot : slots_++);
            if (count == runs_.size()) runs_.emplace_back();
            Run& run = runs_[count++];
            if (run.object != object) run.object = object;
            run.track = &track;
            run.start = start;
            run.end = start + track.duration;
            // A single key fills both ends, so that mixing gives that key at any progress.
            run.keys = track.keys.empty() ? std::array<float, 2>{0, 0}
                                          : std::array<float, 2>{track.keys.front(), track.keys.back()};
            run.slot = slot;
            run.channel = track.channel;
            run.ease = track.ease;
            run.hasFewKeys = track.channel != Channel::Attribute && track.keys.size() <= 2;
            run.done = false;
            // The stagger counts: three children from 1 with stagger 0.1 start at 1, 1.1 and 1.2,
            // and with a duration of 0.5 the play lasts at least 1.7.
            duration_ = std::max(duration_, start + track.duration);
            if (track.leads) Apply(track, *object, 0);
            start += track.stagger;
        });
    }
    // Drops what an earlier play with more objects has left over.
    runs_.resize(count);
}

void Transition::Advance(float realSeconds, float gameSeconds) {
    if (!playing_) return;
    const std::uint16_t play = plays_;
    Seek(time_ + (followsTimeScale_ ? gameSeconds : realSeconds));
    // After a takeover by a handler, `time_` belongs to the newer play and must not be wrapped
    // here.
    if (plays_ != play || time_ < duration_) return;
    if (automatic_ && !owner_->IsShown()) {
        playing_ = false;
    } else {
        // Carries the surplus over: 2.3 in a loop of 2 goes on at 0.3. A length of 0 is kept from
        // `fmod`, which would give NaN.
        time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
        Rewind();
        Seek(time_);
    }
}

void Transition::Seek(float time) {
    time_ = time;
    const std::uint16_t play = plays_;
    // A step that turns a page may have a handler play this again or stop it.
    for (std::size_t i = 0; i < runs_.size() && plays_ == play; ++i) {
        Run& run = runs_[i];
        if (run.done || time < run.start) continue;
        Object* object = run.object.Get();
        if (object == nullptr) continue;
        // Set before the write: a handler may play this again, and a flag set afterwards would end
        // a run of the new play. A done run takes progress 1 directly, so one with equal start and
        // end never divides by zero.
        run.done = time >= run.end;
        Apply(run.channel, ValueAt(run, run.done ? 1 : Progress(run, time)), *run.track, *object);
    }
}

// Needs `start <= time < end`, which both callers check. From 1 to 3, time 1.5 is 0.25 before
// easing.
float Transition::Progress(const Run& run, float time) {
    return Eased(run.ease, (time - run.start) / (run.end - run.start));
}

// Up to two keys are read from the run itself, without touching the track. A run without keys
// gives 0, which the Attribute channel ignores.
float Transition::ValueAt(const Run& run, float progress) {
    if (run.hasFewKeys) return glm::mix(run.keys[0], run.keys[1], progress);
    return run.track->keys.empty() ? 0 : Sample(run.track->keys, progress);
}

void Transition::PrefetchSelf() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&owner_);
    __builtin_prefetch(&onComplete_);
}

void Transition::PrefetchRuns() const {
    const auto* first = reinterpret_cast<const char*>(runs_.data());
    const auto* end = reinterpret_cast<const char*>(runs_.data() + runs_.size());
    for (const char* line = first; line < end; line += 64) __builtin_prefetch(line);
}

// Reads the runs, so it gains most when `PrefetchRuns` has gone ahead of it.
void Transition::PrefetchTargets() const {
    for (const Run& run : runs_) {
        if (!run.done) run.object.Prefetch();
    }
}

void Transition::Apply(const Track& track, Object& object, float progress) {
    Apply(track.channel, track.keys.empty() ? 0 : Sample(track.keys, progress), track, object);
}

// The channels for one axis read the other axis back from the object, so two tracks may move x and
// y independently.
void Transition::Apply(Channel channel, float value, const Track& track, Object& object) {
    switch (channel) {
        case Channel::Alpha: object.SetAlpha(value); break;
        case Channel::Scale: object.SetScale(value); break;
        case Channel::ScaleX: object.SetScale({value, object.Scale().y}); break;
        case Channel::ScaleY: object.SetScale({object.Scale().x, value}); break;
        case Channel::Rotation: object.SetRotation(value); break;
        case Channel::Amount: object.Cast<Image>().SetFillAmount(value); break;
        case Channel::ShiftX: object.SetShift({value, object.Shift().y}); break;
        case Channel::ShiftY: object.SetShift({object.Shift().x, value}); break;
        case Channel::Attribute: object.Set(track.attribute, track.value); break;
    }
}

// Returns 0 for a channel that no look holds; the cohort then writes the objects one by one.
std::uint8_t Transition::PartsOf(Channel channel) {
    switch (channel) {
        case Channel::Alpha: return SharedLook::kAlpha;
        case Channel::Scale: return SharedLook::kScaleX | SharedLook::kScaleY;
        case Channel::ScaleX: return SharedLook::kScaleX;
        case Channel::ScaleY: return SharedLook::kScaleY;
        case Channel::Rotation: return SharedLook::kRotation;
        case Channel::ShiftX: return SharedLook::kShiftX;
        case Channel::ShiftY: return SharedLook::kShiftY;
        case Channel::Amount:
        case Channel::Attribute: return 0;
    }
    return 0;
}

// Changes the one axis and leaves the rest of the look as it was. `parts` gathers bits and loses
// none here, so a finished run goes on showing its last value.
void Transition::Apply(Channel channel, float value, SharedLook& shared) {
    Look& look = shared.look;
    switch (channel) {
        case Channel::Alpha: look.alpha = value; break;
        case Channel::Scale: look.scale = {value, value}; break;
        case Channel::ScaleX: look.scale.x = value; break;
        case Channel::ScaleY: look.scale.y = value; break;
        case Channel::Rotation: look.rotation = value; break;
        case Channel::ShiftX: look.shift.x = value; break;
        case Channel::ShiftY: look.shift.y = value; break;
        case Channel::Amount:
        case Channel::Attribute: return;
    }
    shared.parts |= PartsOf(channel);
}

}  // namespace engine::ui
