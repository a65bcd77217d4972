#pragma once

#include <string>
#include <string_view>

#include "frame/ReplaceUtl.h"
#include "tables/ids/LanID.h"

namespace tables::LanguageUtl {

/// The text as the table stores it; empty when the id has no row.
[[nodiscard]] std::string_view GetContent(LanID id);
/// Turns each backslash and n, as typed in a table file, into a line break.
[[nodiscard]] std::string BreakLines(std::string_view content);

/// Finishes a text: breaks its lines and then fills {0}, {1} and so on with the arguments.
[[nodiscard]] std::string GetL(std::string_view content, const auto&... replaceArr) {
    return frame::ReplaceUtl::Replace(BreakLines(content), replaceArr...);
}

/// The finished screen text of an id; empty when it has no row.
[[nodiscard]] std::string GetL(LanID id, const auto&... replaceArr) {
    return GetL(GetContent(id), replaceArr...);
}

}  // namespace tables::LanguageUtl
