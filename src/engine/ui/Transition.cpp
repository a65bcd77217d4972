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
#include "engine/ui/Stage.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

/// The value at `progress` along evenly spaced keys; an overshooting ease continues the outer segments.
float Sample(const std::vector<float>& keys, float progress) {
    if (keys.size() == 1) return keys.front();
    const float along = progress * static_cast<float>(keys.size() - 1);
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
    std::ranges::stable_sort(tracks, {}, &Track::start);
    MarkLeadingTracks(tracks);
    // Copies of one item share their tracks, so that telling whether two may step together is quick.
    static std::map<const Element*, std::weak_ptr<const std::vector<Track>>> shared;
    std::weak_ptr<const std::vector<Track>>& same = shared[&element];
    tracks_ = same.lock();
    if (!tracks_ || *tracks_ != tracks) {
        tracks_ = std::make_shared<const std::vector<Track>>(std::move(tracks));
        same = tracks_;
    }
}

Transition::~Transition() {
    LeaveCohort();
}

void Transition::ReadStep(const Element& step, std::vector<Track>& tracks) const {
    const bool sets = Value(step.tag).OneOf<bool>({"tween", "set"});
    Track timing;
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
    static_cast<void>(Targets(timing.target));  // A wrong name is reported now, with its line.

    for (const Attribute* change : changes) {
        Track& track = tracks.emplace_back(timing);
        if (sets) {
            track.attribute = change->name;
            track.value = change->value;
            continue;
        }
        track.channel = Value(change->name)
                            .OneOf<Channel>({"alpha", "scale", "scaleX", "scaleY", "rotation", "amount", "dx", "dy"});
        for (const Value& key : Value(change->value).Split(' ')) track.keys.push_back(key.Float());
    }
}

void Transition::MarkLeadingTracks(std::vector<Track>& tracks) {
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        track->leads = track->keys.size() > 1 && std::none_of(tracks.begin(), track, [&](const Track& earlier) {
                           return earlier.target == track->target && earlier.channel == track->channel;
                       });
    }
}

std::vector<Object*> Transition::Targets(const std::string& target) const {
    if (const auto found = retargeted_.find(target); found != retargeted_.end() && found->second) {
        return {found->second.Get()};
    }
    if (target.empty()) return {owner_};
    if (target == "*") return owner_->Children();
    if (target.ends_with("/*")) return owner_->Child<Component>(target.substr(0, target.size() - 2)).Children();
    return {&owner_->Child<Object>(target)};
}

void Transition::Play(Callback<> onComplete, float delay) {
    LeaveCohort();
    onComplete_ = std::move(onComplete);
    playing_ = true;
    time_ = -delay;
    Rewind();
    Seek(time_);
    Instance<Animator>().Start(*this);
}

void Transition::Stop(bool toEnd) {
    if (!std::exchange(playing_, false)) return;
    LeaveCohort();
    onComplete_ = {};
    if (toEnd) Seek(duration_);
}

void Transition::SetTarget(const std::string& target, Object& object) {
    retargeted_[target] = &object;
}

void Transition::Rewind() {
    runs_.clear();
    duration_ = shortest_;
    for (const Track& track : *tracks_) {
        float start = track.start;
        for (Object* object : Targets(track.target)) {
            Run& run = runs_.emplace_back(Run{.track = &track, .object = object, .start = start});
            run.end = start + track.duration;
            run.channel = track.channel;
            run.ease = track.ease;
            run.hasFewKeys = track.channel != Channel::Attribute && track.keys.size() <= 2;
            if (!track.keys.empty()) run.keys = {track.keys.front(), track.keys.back()};
            duration_ = std::max(duration_, start + track.duration);
            if (track.leads) Apply(track, *object, 0);
            start += track.stagger;
        }
    }
}

void Transition::Advance(float realSeconds, float gameSeconds) {
    if (!playing_) return;
    time_ += followsTimeScale_ ? gameSeconds : realSeconds;
    Seek(time_);
    if (time_ < duration_) return;
    if (!loops_) {
        playing_ = false;
        std::exchange(onComplete_, {})();
    } else if (automatic_ && !owner_->IsShown()) {
        playing_ = false;
    } else {
        time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
        Rewind();
        Seek(time_);
    }
}

void Transition::Seek(float time) {
    time_ = time;
    // A step that turns a page may have a handler play this again, which replaces the runs and resets the time.
    for (std::size_t i = 0; i < runs_.size() && time == time_; ++i) {
        Run& run = runs_[i];
        if (run.done || time < run.start) continue;
        Object* object = run.object.Get();
        if (object == nullptr) continue;
        run.done = time >= run.end;
        const float progress = run.done ? 1 : Eased(run.ease, (time - run.start) / (run.end - run.start));
        if (run.hasFewKeys) {
            Apply(run.channel, glm::mix(run.keys[0], run.keys[1], progress), *run.track, *object);
        } else {
            Apply(*run.track, *object, progress);
        }
    }
}

bool Transition::Matches(const Cohort& cohort) const {
    if (cohort.definition != definition_ || cohort.time != time_ || cohort.duration != duration_ ||
        cohort.followsTimeScale != followsTimeScale_ || cohort.runs.size() != runs_.size()) {
        return false;
    }
    if (cohort.tracks != tracks_ && *cohort.tracks != *tracks_) return false;
    return std::ranges::equal(runs_, cohort.runs, [&](const Run& run, const Run& theirs) {
        return run.track - tracks_->data() == theirs.track - cohort.tracks->data() && run.start == theirs.start &&
               run.done == theirs.done;
    });
}

void Transition::Found(Cohort& cohort) const {
    cohort.definition = definition_;
    cohort.tracks = tracks_;
    cohort.runs = runs_;
    for (Run& run : cohort.runs) run.object = nullptr;
    cohort.values.assign(runs_.size(), 0);
    cohort.members.clear();
    cohort.targets.clear();
    cohort.objects.clear();
    cohort.checked = Instance<Stage>().Disposals();
    cohort.present = 0;
    cohort.time = time_;
    cohort.duration = duration_;
    cohort.followsTimeScale = followsTimeScale_;
}

void Transition::Join(Cohort& cohort) {
    cohort_ = &cohort;
    seat_ = cohort.members.size();
    cohort.members.push_back(this);
    ++cohort.present;
    for (const Run& run : runs_) {
        cohort.targets.push_back(run.object);
        cohort.objects.push_back(run.object.Get());
    }
}

void Transition::LeaveCohort() {
    Cohort* cohort = std::exchange(cohort_, nullptr);
    if (cohort == nullptr) return;
    cohort->members[seat_] = nullptr;
    --cohort->present;
    time_ = cohort->time;
    for (std::size_t i = 0; i < runs_.size(); ++i) runs_[i].done = cohort->runs[i].done;
}

bool Transition::Cohort::Advance(float realSeconds, float gameSeconds) {
    if (present == 0) return false;
    time += followsTimeScale ? gameSeconds : realSeconds;
    // What each run shows now, worked out once for every member.
    moving.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        Run& run = runs[r];
        if (run.done || time < run.start) continue;
        run.done = time >= run.end;
        const float progress = run.done ? 1 : Eased(run.ease, (time - run.start) / (run.end - run.start));
        if (run.hasFewKeys) {
            values[r] = glm::mix(run.keys[0], run.keys[1], progress);
        } else {
            values[r] = run.track->keys.empty() ? 0 : Sample(run.track->keys, progress);
        }
        moving.push_back(r);
    }
    // Objects go only when disposed, so theirs are looked at only when some have been.
    const Stage& stage = Instance<Stage>();
    const std::size_t stride = runs.size();
    constexpr std::size_t kAhead = 96;
    for (std::size_t m = 0; m < members.size() && !moving.empty(); ++m) {
        if (m + kAhead < members.size()) {
            if (const Object* ahead = objects[((m + kAhead) * stride) + moving.front()]) ahead->PrefetchLook();
        }
        if (members[m] == nullptr) continue;
        Guarded([&] {
            for (const std::size_t r : moving) {
                // A page that a step turns may have a handler play this member again, stop it, or dispose objects.
                if (members[m] == nullptr) return;
                if (stage.Disposals() != checked) Check(stage.Disposals());
                if (Object* object = objects[(m * stride) + r]) {
                    Apply(runs[r].channel, values[r], *runs[r].track, *object);
                }
            }
        });
    }
    if (time < duration) return true;

    for (std::size_t m = 0; m < members.size(); ++m) {
        Transition* member = members[m];
        if (member == nullptr) continue;
        member->LeaveCohort();
        member->playing_ = false;
        Guarded([&] { std::exchange(member->onComplete_, {})(); });
    }
    return false;
}

void Transition::Cohort::Check(std::uint64_t disposals) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) objects[i] = nullptr;
    }
    checked = disposals;
}

void Transition::PrefetchRuns() const {
    const auto* first = reinterpret_cast<const char*>(runs_.data());
    const auto* end = reinterpret_cast<const char*>(runs_.data() + runs_.size());
    for (const char* line = first; line < end; line += 64) __builtin_prefetch(line);
}

void Transition::PrefetchTargets() const {
    for (const Run& run : runs_) {
        if (!run.done) run.object.Prefetch();
    }
}

void Transition::Apply(const Track& track, Object& object, float progress) {
    Apply(track.channel, track.keys.empty() ? 0 : Sample(track.keys, progress), track, object);
}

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

}  // namespace engine::ui
