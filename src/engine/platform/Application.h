#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What the platform knows of the running program, reached as `Instance<Application>()`.
struct Application {
    std::string version = BuiltVersion();
    std::string identifier = "games.varantis";
    /// Where saves, settings and downloads live. Empty, as in most tests, when nothing is to be kept.
    std::filesystem::path dataFolder;
    /// The read-only files shipped with the program: the baked asset package.
    std::filesystem::path packageFolder;
    /// Frames a second that the window aims at.
    int targetFrameRate = 60;
    /// Whether frames go on while another window has the focus.
    bool runInBackground = false;

    /// The version as one number that grows with each release: 10300 for 1.3.0. Throws `Error` for a version that
    /// is not made of numbers.
    [[nodiscard]] int VersionCode() const;
    /// Whether the player has granted a runtime permission. A desktop never asks, so none is granted.
    [[nodiscard]] static bool HasPermission(std::string_view permission);

    /// Asks for an orderly end after the current frame.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    /// The version that the build gave the program.
    [[nodiscard]] static std::string BuiltVersion();
    /// The user's own data folder for the game, under an absolute XDG_DATA_HOME or else under HOME. Throws `Error` when
    /// the user has no home, or a relative one.
    [[nodiscard]] static std::filesystem::path DefaultDataFolder();
    /// The folder "package" beside the program's "bin" folder, whatever the working directory.
    [[nodiscard]] static std::filesystem::path DefaultPackageFolder();

private:
    bool quitRequested_ = false;
};

}  // namespace engine
