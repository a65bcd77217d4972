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
    /// never inside this call.
    void Play(Callback<> onComplete = {}, float delay = 0);
    /// Stops without calling the handler; with `toEnd`, leaves everything as the end would.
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
        bool done = false;
    };

    /// Transitions of one kind that started in the same frame and wait alike, stepped together: what every frame
    /// works out is worked out once for all of them, and written once. A great battle starts hundreds of floating
    /// texts a frame, and plays thousands at once.
    ///
    /// Each object that the members move shows the cohort's look for its place among their objects, so that a frame
    /// need not touch the objects at all. Those that cannot (another transition or a tween moves them too, or code
    /// has set their look) are written one by one, as a transition alone would write them; so are properties other
    /// than the look.
    struct Cohort {
        const Element* definition = nullptr;
        std::shared_ptr<const std::vector<Track>> tracks;  ///< Those of the first to join, which the runs point to.
        std::vector<Run> runs;                             ///< Their timing; the objects are in `targets`.
        std::vector<float> values;                         ///< Of the runs, in the frame being stepped.
        std::vector<std::size_t> moving;                   ///< The runs that move in that frame.
        std::size_t slots = 0;                             ///< Objects for each member.
        /// One for each slot, for all members. Its size is set once a cohort is founded, since objects point in.
        std::vector<SharedLook> looks;
        std::vector<Transition*> members;     ///< Null where one has left.
        std::vector<Handle<Object>> targets;  ///< For each member, the object in each slot.
        std::vector<std::uint8_t> sharing;    ///< Of each of those, whether it shows its slot's look.
        std::size_t strays = 0;               ///< Of the objects of present members, how many do not.
        bool writesEach = false;              ///< Some runs move what no shared look holds.
        /// The same, as they were when `checked` objects had been disposed: while no more have been, they live.
        std::vector<Object*> objects;
        std::uint64_t checked = 0;
        std::size_t present = 0;
        float time = 0;
        float duration = 0;
        bool followsTimeScale = false;

        /// Returns false once it is over: every member has completed or left.
        bool Advance(float realSeconds, float gameSeconds);
        /// Forgets the objects that have been disposed since they were last checked.
        void Check(std::uint64_t disposals);
        /// Those whose objects have gone back to looks of their own are written from now on.
        void CountLeavers();
    };

    void ReadStep(const Element& step, std::vector<Track>& tracks) const;
    static void MarkLeadingTracks(std::vector<Track>& tracks);
    /// Calls `each` with every object that `target` names.
    template <class Each>
    void ForEachTarget(const std::string& target, const Each& each) const;
    void Rewind();
    void Advance(float realSeconds, float gameSeconds);
    void Seek(float time);
    /// Whether this, just played, steps alike with the cohort's members.
    [[nodiscard]] bool Matches(const Cohort& cohort) const;
    /// Makes the cohort, which may have served before, one of this alone, which others that match may join.
    void Found(Cohort& cohort) const;
    void Join(Cohort& cohort);
    /// Takes back the cohort's time and progress, to go on alone or to stop.
    void LeaveCohort();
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
    float time_ = 0;
    bool automatic_ = false;
    bool loops_ = false;
    bool followsTimeScale_ = false;
    bool playing_ = false;
    bool scheduled_ = false;
    Cohort* cohort_ = nullptr;
    std::size_t seat_ = 0;   ///< In the cohort.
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
