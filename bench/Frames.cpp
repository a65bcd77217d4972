/*
 * Times whole frames of a battle, with or without drawing, and with or without damage numbers.
 * Each run builds a Melee, whose constructor brings the fight into full swing before the timing
 * starts, and then runs the timed frames. Report comes last: it attaches the counters and refuses
 * a run whose battle was not the intended one.
 */
#include "bench/Melee.h"
#include "bench/Sizes.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace bench {
namespace {

constexpr double kLeastEngagedPercent = 95;

// The counts are taken once, from the state that the last frame left.
void Report(const Melee& melee, benchmark::State& state) {
    const double engaged = 100.0 * melee.EngagedUnits() / static_cast<double>(state.range(0));
    state.counters["engaged%"] = engaged;
    state.counters["effects"] = melee.PlayingEffects();
    state.counters["pops"] = melee.ShownPops();
    // The time for one unit, in seconds: units times iterations per second, inverted. With 500
    // units and 10 ms a frame it gives 20 microseconds.
    state.counters["perUnit"] = {static_cast<double>(state.range(0)),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
    // Melee::Step refills the living but revives nobody, so even one death still shows here.
    if (melee.LivingUnits() != state.range(0)) state.SkipWithError("Units died, so this measured a smaller battle.");
    if (engaged < kLeastEngagedPercent) state.SkipWithError("Too many units had no enemy within reach.");
}

/// One whole frame, without drawing.
void StepFrames(benchmark::State& state, bool numbers) {
    Melee melee(static_cast<int>(state.range(0)), numbers);
    for ([[maybe_unused]] auto frame : state) melee.Step();
    Report(melee, state);
}

/// That frame, drawn at the design size and finished.
void DrawFrames(benchmark::State& state, bool numbers) {
    // Opened first and so destroyed last, after the renderer that needs it.
    const auto window = engine::Window::OpenOffscreen(720, 1280);
    Melee melee(static_cast<int>(state.range(0)), numbers);
    engine::Renderer renderer;
    const auto drawFrame = [&] {
        melee.Step();
        melee.Draw(renderer);
        renderer.Finish();
    };
    for (int frame = 0; frame < 10; ++frame) drawFrame();  // Shaders are compiled, and models baked, at first use.

    for ([[maybe_unused]] auto frame : state) drawFrame();
    Report(melee, state);
    state.counters["drawCalls"] = renderer.DrawCalls();
}

void BattleFrame(benchmark::State& state) {
    StepFrames(state, true);
}
void DrawFrame(benchmark::State& state) {
    DrawFrames(state, true);
}
/// The same with the player's floating damage numbers switched off, so that their cost reads as a ratio.
void BattleFrameNoNumbers(benchmark::State& state) {
    StepFrames(state, false);
}
void DrawFrameNoNumbers(benchmark::State& state) {
    DrawFrames(state, false);
}

BENCHMARK(BattleFrame)->Apply(ForEachArmySize)->Iterations(600);
BENCHMARK(BattleFrameNoNumbers)->Apply(ForEachArmySize)->Iterations(600);
BENCHMARK(DrawFrame)->Apply(ForEachArmySize)->Iterations(120);
BENCHMARK(DrawFrameNoNumbers)->Apply(ForEachArmySize)->Iterations(120);

}  // namespace
}  // namespace bench
