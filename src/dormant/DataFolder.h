#pragma once

#include <filesystem>

#include "engine/core/Error.h"
#include "frame/App.h"

namespace dormant {

/// The player's data folder. Throws `Error` in a run that has none, where a path built on it would lead elsewhere.
[[nodiscard]] inline const std::filesystem::path& DataFolder() {
    if (frame::App::saveDataPath().empty()) throw engine::Error("This run has no data folder.");
    return frame::App::saveDataPath();
}

}  // namespace dormant
