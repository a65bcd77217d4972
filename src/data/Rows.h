#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "tables/DicManager.h"

namespace data {

[[nodiscard]] inline const tables::DicManager& Tables() {
    return tables::DicManager::Inst();
}

/// The row behind a link that an operation cannot do without.
template <class Row>
[[nodiscard]] const Row& Linked(const Row* row) {
    if (row == nullptr) throw engine::Error("A value object was used without its {} row.", Row::kSchemaName);
    return *row;
}

/// For an operation that is given an id without a row, and so changes nothing.
inline void LogUnknown(std::string_view what, auto id) {
    engine::LogWarning(fmt::format("There is no {} {}.", what, static_cast<int>(id)));
}

}  // namespace data
