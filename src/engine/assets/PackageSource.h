#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/PlayMode.h"

namespace engine {

/// Everything that the package's steps need to know. Only host mode reads the fields after `builtInFolder`.
struct PackageSource {
    PlayMode mode = PlayMode::Offline;
    std::filesystem::path builtInFolder;
    std::filesystem::path downloadFolder;
    std::string defaultServer;
    std::string fallbackServer;
    /// Whether a file of this name is shipped with the program.
    std::function<bool(std::string_view)> isShipped;

    /// The servers take turns, the default one first.
    [[nodiscard]] const std::string& ServerFor(int attempt) const {
        return attempt % 2 == 0 ? defaultServer : fallbackServer;
    }
};

}  // namespace engine
