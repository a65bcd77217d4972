#pragma once

#include <vector>

#include "engine/core/Instance.h"
#include "engine/core/Random.h"

namespace battle {

/// A whole number from 0 to 99.
[[nodiscard]] inline int Roll() {
    return engine::Instance<engine::Random>().Range(0, 100);
}

/// Whether something with that chance in percent happens now: the chance must be above a fresh roll.
[[nodiscard]] inline bool Happens(auto percent) {
    return static_cast<float>(percent) > static_cast<float>(Roll());
}

/// The same for a special hit, which uses up no roll while the player does not have it.
[[nodiscard]] inline bool Triggers(auto percent) {
    return percent > 0 && Happens(percent);
}

/// A random entry of a list that is not empty.
template <class T>
[[nodiscard]] const T& AnyOf(const std::vector<T>& list) {
    return list[engine::Instance<engine::Random>().Range(0, static_cast<int>(list.size()))];
}

}  // namespace battle
