#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Look.h"
#include "engine/ui/Transition.h"

namespace engine::ui {

/// Transitions of one kind that started in the same frame and wait alike, stepped together: what every frame works
/// out is worked out once for all of them, and written once. A great battle starts hundreds of floating texts a frame,
/// and plays thousands at once.
///
/// Each object that the members move shows the cohort's look for its slot, so that a frame need not touch the objects
/// at all. Those that cannot (another transition or a tween moves them too, or code has set their look) are written
/// one by one, as a transition alone would write them; so are the channels that no look holds. Each member still
/// shows what it would alone, and leaves with what it has been written.
///
/// Seat `s` holds member `s`, and its objects at `s * slots_ + slot`, in the three lists of objects below.
class Transition::Cohort {
public:
    /// Makes this, which may have served before, a cohort of `founder` alone, for others that match to join.
    void Open(const Transition& founder);
    /// Whether `transition`, just played, steps alike with the members; only a cohort that has not stepped yet may
    /// be joined.
    [[nodiscard]] bool Admits(const Transition& transition) const;
    /// Gives `member` a seat, after it has left any other: its objects show the looks from now on, where they can.
    void Seat(Transition& member);
    /// Takes `member` out, with what it has been written: its objects keep what they show, and its runs are done as
    /// far as they have been written for it. It goes on alone, stopped or played again.
    void Unseat(Transition& member);
    /// Returns false once it is over: every member has completed or left.
    bool Advance(float realSeconds, float gameSeconds);
    /// Unseats every member, for a cohort that goes before it is over.
    void Dissolve();
    /// Lets go of what it holds of others, keeping its room for a later cohort. Every member has left.
    void Close();

private:
    static constexpr std::size_t kNoStep = std::numeric_limits<std::size_t>::max();

    /// Writes the objects that show no look, and every object where a run moves what no look holds, member by member.
    void WriteEach();
    /// Calls each member's handler; they are all written to the end.
    void End();
    /// Those objects that have taken looks of their own since it last looked are written from now on.
    void TakeDepartures();
    /// Whether the member of `seat` has been written up to `time_` on `run`.
    [[nodiscard]] bool HasWritten(std::size_t seat, std::size_t run) const;
    /// `live_` again from `objects_`, now that the stage has counted `disposals`.
    void Refresh(std::uint64_t disposals);

    // What every member shares, set when it opens.
    const Element* definition_ = nullptr;
    std::shared_ptr<const std::vector<Track>> tracks_;  ///< The founder's, into which `runs_` point.
    std::size_t slots_ = 0;                             ///< Objects of each member.
    float duration_ = 0;
    bool followsTimeScale_ = false;
    /// Some runs move what no look holds (a fill, an attribute), so that every member's objects are written each step.
    bool hasUnsharedRuns_ = false;

    // The progress of all, and what it shows.
    float time_ = 0;      ///< What every member has been written up to, but for one that `writing_` has not reached.
    float lastTime_ = 0;  ///< `time_` before the step under way.
    /// The founder's, without objects; `done` as of `time_`.
    std::vector<Run> runs_;
    /// One for each slot, which the objects that show it point into: its size is set only when it opens, while none
    /// does.
    std::vector<SharedLook> looks_;
    /// While a step writes the members one by one, the seat that it writes, of which the first `written_` runs of
    /// `moving_` have been written; those before it are written up to `time_`, those after it only up to `lastTime_`.
    /// `kNoStep` otherwise: all are written up to `time_`.
    std::size_t writing_ = kNoStep;
    std::size_t written_ = 0;

    // Who plays. A seat whose member has left holds null, and `seated_` counts the others.
    std::vector<Handle<Transition>> members_;
    std::size_t seated_ = 0;
    std::vector<Handle<Object>> objects_;
    /// `objects_` as they were when the stage had counted `checkedAt_` disposals: while it counts no more, each of
    /// them lives, so that a step reads them without asking each handle. Refreshed before any of them is read.
    std::vector<Object*> live_;
    std::uint64_t checkedAt_ = 0;
    /// Of each object, whether it shows its slot's look and is then written by none of the members.
    std::vector<std::uint8_t> showsLook_;
    /// How many objects of seated members show no look, and so are written one by one.
    std::size_t ownLooks_ = 0;

    // Working storage of a step.
    std::vector<float> values_;        ///< Of each run, at `time_`.
    std::vector<std::size_t> moving_;  ///< The runs that the step moves.
};

}  // namespace engine::ui
