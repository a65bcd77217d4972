#pragma once

namespace drive {

class Session;

/// Makes `count` random taps, drags and waits, mostly on things that take taps. When one fails, the error tells which
/// it was and what led up to it.
void RunMonkey(Session& session, int count);

}  // namespace drive
