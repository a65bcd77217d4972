#pragma once

#include <string>

namespace drive {

class Session;

/// Makes `count` random inputs, with waits and restarts between them, and audits the game after each. Every few hundred
/// it must find its way into a new level; at the end, its save must load as it was. Gives a tally of where the taps
/// went. When something fails, the error tells what led up to it.
[[nodiscard]] std::string RunMonkey(Session& session, int count);

}  // namespace drive
