#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Look.h"

namespace engine::ui {

class Component;
class Object;
struct Element;

/// A named animation of a component and its children. It runs on real time unless told otherwise.
class Transition : public Trackable {
public:
    Transition(Component& owner, const Element& element);
    ~Transition() override;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] Component& Owner() const { return *owner_; }
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    /// Plays by itself whenever its component comes into view.
    [[nodiscard]] bool IsAutomatic() const { return automatic_; }

    /// Plays from the start. A run in progress is dropped with its handler. `onComplete` is called by the frame loop,
    /// never inside this call. What it writes at once may call handlers; a `Play` or `Stop` that one makes wins, and
    /// this call then does no more.
    void Play(Callback<> onComplete = {}, float delay = 0);
    /// Stops without calling the handler; with `toEnd`, leaves everything as the end would, from wherever it is called.
    /// A `Play` that a handler makes meanwhile wins.
    void Stop(bool toEnd = true);
    /// From the next `Play`, what names `target` moves `object` instead of the child of that name.
    void SetTarget(const std::string& target, Object& object);
    void SetFollowsTimeScale(bool follows) { followsTimeScale_ = follows; }

private:
    friend class Animator;
    friend class Component;

    enum class Channel : std::uint8_t { Alpha, Scale, ScaleX, ScaleY, Rotation, Amount, ShiftX, ShiftY, Attribute };

    /// What happens to one property of one target.
    struct Track {
        std::string target;
        Channel channel = Channel::Attribute;
        float start = 0;
        float duration = 0;
        float stagger = 0;
        Ease ease = Ease::QuadOut;
        std::vector<float> keys;
        std::string attribute;
        std::string value;
        bool leads = false;  ///< The first on its channel: its first key holds before it starts.

        bool operator==(const Track&) const = default;
    };

    /// A track on one object, during one play. It holds what every frame needs of its track, so that a thousand
    /// playing transitions touch little memory.
    struct Run {
        const Track* track = nullptr;
        Handle<Object> object;
        float start = 0;
        float end = 0;
        std::array<float, 2> keys{0, 0};  ///< The track's, when it has no more than two.
        std::uint32_t slot = 0;  ///< Which of the transition's objects it moves, counted in the order they come.
        Channel channel = Channel::Attribute;
        Ease ease = Ease::QuadOut;
        bool hasFewKeys = false;
        bool done = false;  ///< Written at its end, so that nothing writes it again in this play.
    };

    /// Transitions of one kind that play together; see TransitionCohort.h.
    class Cohort;

    void ReadStep(const Element& step, std::vector<Track>& tracks) const;
    static void MarkLeadingTracks(std::vector<Track>& tracks);
    /// Calls `each` with every object that `target` names.
    template <class Each>
    void ForEachTarget(const std::string& target, const Each& each) const;
    void Rewind();
    /// Steps one that loops, which plays alone.
    void Advance(float realSeconds, float gameSeconds);
    /// Writes every run that has started and is not done, as it is at `time`. Stops early when a handler that this
    /// calls plays or stops the transition: that call has taken over.
    void Seek(float time);
    /// How far a run that has started and not ended is at `time`, eased.
    [[nodiscard]] static float Progress(const Run& run, float time);
    [[nodiscard]] static float ValueAt(const Run& run, float progress);
    static void Apply(const Track& track, Object& object, float progress);
    static void Apply(Channel channel, float value, const Track& track, Object& object);
    /// Does nothing for the channels that move no part of a look.
    static void Apply(Channel channel, float value, SharedLook& look);
    /// What of a look a channel moves.
    [[nodiscard]] static std::uint8_t PartsOf(Channel channel);

    /// Asks the memory for the runs, and then for the objects that they move, a few transitions ahead of the frame's
    /// walk: thousands play at once, scattered in memory.
    void PrefetchRuns() const;
    void PrefetchSelf() const;
    void PrefetchTargets() const;

    // What every frame reads comes first, so that it lies in one or two cache lines.
    std::vector<Run> runs_;
    float duration_ = 0;
    float time_ = 0;  ///< Into the play: negative while it waits. A cohort keeps it for its members.
    bool automatic_ = false;
    bool loops_ = false;
    bool followsTimeScale_ = false;
    bool playing_ = false;
    bool scheduled_ = false;  ///< In the animator's list of those that loop.
    /// Counts the calls of `Play` and `Stop`. A call that writes, and so may call handlers, compares it afterwards to
    /// learn whether one that a handler made has taken over.
    std::uint16_t plays_ = 0;  ///< Small, to keep the fields above and below in their lines.
    /// Its one seat while it plays in a cohort, and null otherwise; only the cohort's `Seat` and `Unseat` change them.
    Cohort* cohort_ = nullptr;
    std::size_t seat_ = 0;
    std::size_t slots_ = 0;  ///< The objects that the runs move.
    Component* owner_;
    const Element* definition_;
    std::string name_;
    std::shared_ptr<const std::vector<Track>> tracks_;
    std::map<std::string, Handle<Object>> retargeted_;
    Callback<> onComplete_;
    float shortest_ = 0;
};

}  // namespace engine::ui
