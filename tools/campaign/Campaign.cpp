/*
 * Plays the levels in table order on one game. Conquer visits the camp before each battle, and
 * what a battle brings in stays in the game's data for the next visit. The first level that
 * Conquer gives up on ends the campaign.
 */
#include "campaign/Campaign.h"

#include <fmt/format.h>

#include <cstdio>

#include "campaign/Camp.h"
#include "campaign/Commander.h"
#include "campaign/HeadlessGame.h"
#include "tables/DicManager.h"

namespace campaign {

namespace {

constexpr int kMostReplays = 3;  ///< Between two first clears; any more would be grinding.

void PrintLevel(const tables::LevelDicVo& level, int tries, const Outcome& outcome, const std::string& army) {
    const int seconds = static_cast<int>(outcome.seconds);
    fmt::print("{:5}  {:21} {:>4} {:5}  {:2}:{:02}  {:3.0f}%  {:4}  {}\n", level.Id, level.Name,
               outcome.isWon ? "won" : "lost", tries, seconds / 60, seconds % 60, outcome.gateLeft * 100,
               outcome.peakUnits, army);
    std::fflush(stdout);
}

bool Conquer(const tables::LevelDicVo& level, Commander& commander, const Camp& camp) {
    const tables::LevelDicVo* earlier = tables::DicManager::Inst().LevelDicTable().GetLeftLevelDicVo(level.Id);
    for (int tries = 1;; ++tries) {
        camp.Prepare();
        const Outcome outcome = commander.Fight(level);
        // With kMostReplays at 3, a defeat in tries 1 to 3 allows another go and the fourth is
        // final. Only the last try is printed.
        if (outcome.isWon || tries > kMostReplays) {
            PrintLevel(level, tries, outcome, Camp::DescribeFormation());
            return outcome.isWon;
        }
        // Whether the replay is won does not matter, and without an earlier level the same one is
        // simply tried again.
        if (earlier != nullptr) {
            camp.Prepare();
            commander.Fight(*earlier);
        }
    }
}

}  // namespace

void Play(const Options& options) {
    // The commander keeps a reference to the game, which therefore has to be built first and
    // outlive it.
    HeadlessGame game(options.seed, options.firstGeneral);
    Commander commander(game);
    const Camp camp(options.noUpgrades);

    fmt::print("level  name                       tries   time  gate  peak  formation\n");
    const auto& levels = tables::DicManager::Inst().LevelDicTable().DataList();
    std::size_t cleared = 0;
    while (cleared < levels.size() && Conquer(levels[cleared], commander, camp)) ++cleared;
    fmt::print("cleared {}/{}\n", cleared, levels.size());
}

}  // namespace campaign
