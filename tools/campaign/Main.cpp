/*
 * Turns the command line into Options and plays one campaign; the exit code is 0 even if a level
 * could not be won, and 1 when an exception ends the run.
 */
#include <cstdio>

#include "campaign/Campaign.h"
#include "engine/core/CommandLine.h"

int main(int argc, char** argv) try {
    campaign::Options options;
    CLI::App command("Plays the whole campaign from a fresh save, without a window, doing only what a player can do.",
                     "varantis-campaign");
    command.add_option("--seed", options.seed, "One seed gives one campaign")
        ->capture_default_str()
        ->transform(engine::WholeNumber());
    command.add_option("--first-general", options.firstGeneral, "The id of one of the first choices")
        ->capture_default_str();
    command.add_flag("--no-upgrades", options.noUpgrades, "Take only the cards and the tutorial's steps");
    // A value here means the command line has settled the run, and it becomes the exit code.
    if (const auto done = engine::ReadCommandLine(command, argc, argv)) return *done;

    campaign::Play(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
