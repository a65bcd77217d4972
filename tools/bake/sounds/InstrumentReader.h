#pragma once

#include "bake/sounds/Score.h"
#include "bake/sounds/Words.h"

namespace bake::sounds {

/// Throws an `Error` for an unknown kind, an unknown option or a malformed value.
[[nodiscard]] Instrument ReadInstrument(std::string_view kind, Options options);

}  // namespace bake::sounds
