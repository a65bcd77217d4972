#pragma once

#include <cstdint>

namespace engine {

/// Names one entity of a `World`. Indexes are reused, generations are not: the name of a destroyed entity stays dead.
struct Entity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 in a name that stands for no entity.

    bool operator==(const Entity&) const = default;
};

}  // namespace engine
