#pragma once

#include <cstdint>

namespace campaign {

struct Options {
    std::uint64_t seed = 1;
    int firstGeneral = 1;
    bool noUpgrades = false;
};

/// Plays level after level until all are won or one cannot be, and prints a line for each. After a defeat it replays
/// the level before, for its loot, and tries again. Throws when an error reaches the frame loop.
void Play(const Options& options);

}  // namespace campaign
