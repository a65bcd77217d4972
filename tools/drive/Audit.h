#pragma once

#include <string>

/// What must be true of a running game whatever the player has done, and figures that tell whether it leaks.
namespace drive {

/// Throws `Error` for a negative count, in the player's data or on the screen, and for a save that did not load whole.
void Audit();

/// The player's items, generals, equipment, research and progress as one text, to compare. The boot must be through.
[[nodiscard]] std::string DescribeHoldings();

/// One line of names and numbers: the memory of the process, and the objects of each kind that live.
[[nodiscard]] std::string TakeCensus();

}  // namespace drive
