#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Jobs.h"
#include "engine/scene/Runtime.h"

namespace campaign {

/// The game without its screens: the shipped tables, a fresh save that stays in memory, a new role and the battlefield.
class HeadlessGame {
public:
    /// That of a slow phone, or of a fast one at double speed.
    static constexpr float kFrameSeconds = 1.0F / 30;

    HeadlessGame(std::uint64_t seed, int firstGeneral);

    /// Runs one frame; throws the error that reached the frame loop, if any did.
    void Step();

private:
    std::optional<std::string> error_;
    engine::ThreadLimit threads_{1};  ///< These battles are too small to gain from more.
    engine::Runtime runtime_;
};

}  // namespace campaign
