/*
 * Runs frames and ends a run. Every hook goes through `ForEachActive`, which walks the list of
 * behaviours owned by the scenes and guards each call, so an error in one behaviour does not keep
 * the others from their turn. Objects are freed only in `Collect`, after the frame's last hook,
 * which keeps the raw pointers in that list valid during the walks.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"

namespace engine {

// Tasks go first, so that none resumes on an object that has ended. The instances go last, since
// `OnDestroy` hooks and `onShutdown` may still use them.
Runtime::~Runtime() {
    Instance<TaskScheduler>().Clear();
    Instance<Scenes>().Clear();
    Guarded(Instance<FrameEvents>().onShutdown);
    DestroyInstances();
}

template <class F>
void Runtime::ForEachActive(F visit) {
    // By index: hooks add behaviours. None leaves the list before the end of the frame.
    const std::vector<Behaviour*>& behaviours = Instance<Scenes>().behaviours_;
    // The size is read anew each time, so a behaviour added by a hook still gets its turn in the
    // same pass.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour& behaviour = *behaviours[i]; behaviour.isActive_) Guarded([&] { visit(behaviour); });
    }
}

void Runtime::RunHook(void (Behaviour::*hook)()) {
    ForEachActive([hook](Behaviour& behaviour) {
        // One that was added or switched on after this frame's starts waits for the next frame, so
        // `OnStart` comes before any update.
        if (behaviour.isStarted_) (behaviour.*hook)();
    });
}

void Runtime::Step(float seconds) {
    auto& time = Instance<Time>();
    auto& events = Instance<FrameEvents>();
    auto& tasks = Instance<TaskScheduler>();

    time.BeginFrame(seconds);
    Instance<Input>().BeginFrame();
    Guarded(events.onInput);

    ForEachActive([](Behaviour& behaviour) {
        // The flag is set before the call, so an `OnStart` that throws is not run again.
        if (!std::exchange(behaviour.isStarted_, true)) behaviour.OnStart();
    });
    while (time.TakeFixedStep()) RunHook(&Behaviour::OnFixedUpdate);
    RunHook(&Behaviour::OnUpdate);
    tasks.Resume(false);
    Guarded(events.onUpdate);
    RunHook(&Behaviour::OnLateUpdate);

    tasks.Resume(true);
    Instance<Scenes>().Collect();
    Guarded(events.onFrameEnd);
    Instance<Audio>().Advance(seconds);
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    ForEachActive([hasFocus](Behaviour& behaviour) { behaviour.OnFocusChanged(hasFocus); });
}

void Runtime::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    // It also makes the next call a change, which `SetFocus` would otherwise ignore.
    hasFocus_ = true;  // A game that went on in the background has progress to save, too.
    SetFocus(false);
    ForEachActive([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

}  // namespace engine
