#pragma once

#include <vector>

#include "app/Game.h"
#include "battle/records/EcsUnitVo.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {

/// The whole game, screens included, in a level whose field holds nothing but a melee that never ends: rows of red and
/// blue by turns, all four troops in each row, so that everyone has an enemy within reach. The player holds every card.
class Melee {
public:
    /// Returns once the fight is in full swing. Without `numbers`, the player has switched the floating damage numbers
    /// off in the settings; skill names and rewards still float.
    explicit Melee(int unitCount, bool numbers = true);

    /// One frame of the game, without drawing.
    void Step();
    void Draw(engine::Renderer& renderer) { game_.Draw(renderer); }

    [[nodiscard]] int LivingUnits() const;
    /// Those that have a living enemy within reach.
    [[nodiscard]] int EngagedUnits() const;
    /// Particles, lines and trails.
    [[nodiscard]] int PlayingEffects() const;
    /// Damage numbers, names of skills and rewards that are on the screen.
    [[nodiscard]] int ShownPops() const;

private:
    void Enlist(int unitCount);

    test::TemporaryFolder dataFolder_;
    app::Game game_;
    std::vector<battle::UnitPtr> units_;
};

}  // namespace bench
