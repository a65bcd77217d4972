#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/platform/FolderLock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Runtime.h"

namespace engine {
class Renderer;
}

namespace app {

struct GameOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    bool debug = false;
};

/// One run of the whole game. It has no window, clock or sound card of its own: the player's program and the script
/// driver hand it frames in the same way.
class Game {
public:
    /// Finds the package, takes the data folder and reads the settings. Throws `Error`, as one plain sentence, when it
    /// cannot.
    explicit Game(const GameOptions& options);

    /// Opens the saved game and enters the launcher.
    void Start();
    /// Runs one frame of that real length.
    void Step(float seconds) { runtime_.Step(seconds); }
    /// Draws the present frame, at the screen's size, into the renderer's picture.
    void Draw(engine::Renderer& renderer);

    void SetFocus(bool hasFocus) { runtime_.SetFocus(hasFocus); }
    /// False while the game is in the background and has not asked to go on there.
    [[nodiscard]] bool WantsFrames() const;
    /// The orderly end, which saves. Throws `Error` when that failed.
    void Quit();

private:
    engine::FolderLock lock_;
    engine::Runtime runtime_;
    engine::DrawList overlay_;
};

}  // namespace app
