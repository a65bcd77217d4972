/*
 * Reads the command line, makes the game and plays it in a window, turning an exception into one
 * line on stderr and exit code 1. By the time the handler runs, the game and its folder lock have
 * been destroyed.
 */
#include <cstdio>
#include <random>

#include "app/Game.h"
#include "app/WindowLoop.h"
#include "engine/core/CommandLine.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) try {
    using engine::Application;

    // Empty stands for the default folder, which is why an empty name on the command line is
    // refused below.
    std::string dataFolder;
    CLI::App commandLine("Varantis: massed armies in ancient China.", "varantis");
    commandLine
        .add_option("--data-dir", dataFolder,
                    "Where saves and settings live ($XDG_DATA_HOME/varantis, else ~/.local/share/varantis)")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& name) { return name.empty() ? "the folder's name is empty" : std::string(); }, ""));
    commandLine.set_version_flag("--version", "varantis " + Application::BuiltVersion(), "Print the version and exit");
    // A value means that the program ends here, with that exit code.
    if (const auto done = engine::ReadCommandLine(commandLine, argc, argv)) return *done;

    app::Game game({.dataFolder = dataFolder.empty() ? Application::DefaultDataFolder().string() : dataFolder,
                    .seed = std::random_device()()});
    app::PlayInWindow(game);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
