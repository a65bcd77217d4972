/*
 * Plays the game in a real window until the application is asked to quit. Each frame waits for its
 * time, passes on the window's events, steps the game and draws it. Closing the window only makes
 * the request, so the frame in hand is still finished and the game gets to save before the window
 * goes.
 */
#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/Game.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace app {

using engine::Instance;

namespace {

constexpr std::string_view kIconAddress = "Assets/AssetBundles/UIExport/Common/Common_app_icon.png";

/// Spaces the frames at the target rate by sleeping, whether or not the display paces them too.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the seconds since the last one.
    float NextFrame() {
        const auto period = Clock::duration(std::chrono::seconds(1)) / Instance<engine::Application>().targetFrameRate;
        // Due times build on due times and not on the moment of waking, so oversleeping does not
        // add up. A late frame starts the count afresh: with a period of 16 ms, the last frame due
        // at 100 and the clock at 130, this one is due at 130 and not at 116, and no burst of
        // frames follows.
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    // due_ is initialised from last_ and must stay declared after it.
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

void ShowIcon(engine::Window& window) {
    if (const auto file = Instance<engine::AssetPackage>().Read(kIconAddress)) {
        const auto icon = engine::Bitmap::Decode(*file);
        window.SetIcon(icon.Width, icon.Height, icon.Pixels);
    }
}

void PassOnEvents(engine::Window& window, Game& game) {
    for (const engine::WindowEvent event : window.Poll()) {
        if (event == engine::WindowEvent::CloseRequested) {
            Instance<engine::Application>().Quit();
        } else {
            // Whatever is not a close request is taken as a change of focus, and as a loss unless
            // it is FocusGained.
            game.SetFocus(event == engine::WindowEvent::FocusGained);
        }
    }
}

void ShowFrame(Game& game, engine::Renderer& renderer, engine::Window& window) {
    game.Draw(renderer);
    renderer.Present(window.Surface().width, window.Surface().height, window.GameArea());
    window.Present();
}

void RunFrames(Game& game, engine::Renderer& renderer, engine::Window& window) {
    FramePacer pacer;
    while (!Instance<engine::Application>().QuitRequested()) {
        // Measured even when the game is not stepped, so that time spent in the background does
        // not reach it as one long frame on its return.
        const float seconds = pacer.NextFrame();
        PassOnEvents(window, game);
        if (game.WantsFrames()) game.Step(seconds);
        // A minimized window is not drawn, though the game may still step.
        if (!window.IsMinimized()) engine::Guarded([&] { ShowFrame(game, renderer, window); });
    }
}

}  // namespace

void PlayInWindow(Game& game) {
    const auto window = engine::Window::Open("Varantis");
    // Made after the window and so destroyed before it.
    engine::Renderer renderer;
    ShowIcon(*window);
    if (!Instance<engine::Audio>().OpenDevice()) engine::LogInfo("There is no sound card: the game runs silently.");
    game.Start();

    try {
        RunFrames(game, renderer, *window);
    } catch (const engine::FatalError&) {
        game.Quit();  // A damaged asset is no reason to lose what was played so far.
        throw;
    }
    game.Quit();
}

}  // namespace app
