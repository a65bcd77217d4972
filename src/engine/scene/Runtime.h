#pragma once

#include "engine/core/Callback.h"

namespace engine {

class Behaviour;

/// How what is not a behaviour joins the frame. Reached as `Instance<FrameEvents>()`.
struct FrameEvents {
    Event<> onInput;     ///< The frame's input is in, and no behaviour has run yet.
    Event<> onUpdate;    ///< After the behaviours' updates and the step sequences, before the late updates.
    Event<> onFrameEnd;  ///< Last of all: nothing is under way, so things may be freed.
    Event<> onShutdown;  ///< The runtime is ending; every instance still exists.
};

/// One run of the game: its frame loop, and the life span of every `Instance`. One exists at a time. It neither looks
/// at a clock nor draws, so a window, a script and a test all drive it the same way.
class Runtime {
public:
    Runtime() = default;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame of that real length: input, starts, fixed steps, updates, step sequences, late updates,
    /// destruction. Errors are reported (see `Log`); only a `FatalError` leaves it.
    void Step(float seconds);

    /// Tells the behaviours, when it is a change.
    void SetFocus(bool hasFocus);
    [[nodiscard]] bool HasFocus() const { return hasFocus_; }

    /// The orderly end: a loss of focus, then the behaviours' `OnQuit`. Does nothing the second time.
    void Quit();

private:
    template <class F>
    static void ForEachActive(F visit);
    static void RunHook(void (Behaviour::*hook)());

    bool hasFocus_ = true;
    bool hasQuit_ = false;
};

}  // namespace engine
