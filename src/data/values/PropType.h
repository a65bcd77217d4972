#pragma once

#include "tables/ids/GeneralPropType.h"

namespace data {

/// The one of the three that `type` selects. Whatever is neither command nor force selects intelligence.
template <class T>
[[nodiscard]] constexpr T ByPropType(tables::GeneralPropType type, T command, T force, T intelligence) {
    if (type == tables::GeneralPropType::COMMAND) return command;
    return type == tables::GeneralPropType::FORCE ? force : intelligence;
}

}  // namespace data
