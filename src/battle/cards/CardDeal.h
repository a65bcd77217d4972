#pragma once

#include <vector>

namespace tables {
struct TechnologyDicVo;
}

namespace battle {

using Cards = std::vector<const tables::TechnologyDicVo*>;

/// The cards that may be dealt now, in table order: those with a next level that is unlocked, whose condition is met
/// and whose troop is in the formation.
[[nodiscard]] Cards EligibleCards();

/// Draws three different cards, no two of one group; fewer when there are no more. The higher a card's level, the
/// likelier it is.
[[nodiscard]] Cards DealCards(Cards eligible);

}  // namespace battle
