#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace drive {

/// How a run is set up. What the command line leaves open, the script's `options` line may decide.
struct Options {
    std::string script;
    std::string dataFolder;  ///< Empty for a fresh folder that goes with the run.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> size;  ///< "720x1280".
    bool debug = false;
    bool draw = false;  ///< Every frame is drawn, as in the window, so that timings count the drawing.

    /// Nothing when all that was asked for was help or the version. Throws `Error` for a wrong command line.
    [[nodiscard]] static std::optional<Options> FromCommandLine(int argc, char** argv);
    /// Takes `--seed`, `--size` and `--debug` from a script's line.
    void FillFrom(const std::string& arguments);
};

}  // namespace drive
