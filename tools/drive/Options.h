#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Screen.h"

namespace drive {

/// The screen of a size such as "720x1280". Throws `Error` for anything else, and for a size of another shape than a
/// phone held upright, which the game would draw smaller.
[[nodiscard]] engine::Viewport ParseSize(std::string_view size);

/// How a run is set up. What the command line leaves open, the script's `options` line may decide.
struct Options {
    std::string script;
    std::string dataFolder;  ///< Empty for a fresh folder that goes with the run.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> size;  ///< "720x1280".
    bool debug = false;
    bool draw = false;  ///< Every frame is drawn, as in the window, so that timings count the drawing.

    /// Returns the code to end the program with when there is nothing to run: after the help, the version or a wrong
    /// command line.
    [[nodiscard]] std::optional<int> ReadCommandLine(int argc, char** argv);
    /// Takes `--seed`, `--size` and `--debug` from a script's line.
    void FillFrom(const std::string& arguments);
};

}  // namespace drive
