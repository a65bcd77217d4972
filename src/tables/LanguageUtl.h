#pragma once

#include <string>
#include <string_view>

#include "frame/utils/ReplaceUtl.h"
#include "tables/ids/LanID.h"

namespace tables::LanguageUtl {

/// The text as the table stores it; empty when the id has no row.
[[nodiscard]] std::string_view GetContent(LanID id);

/// Finishes a text: turns each backslash and n into a line break, and then fills {0}, {1} and so on with the arguments.
[[nodiscard]] std::string GetL(std::string_view content, const auto&... replaceArr) {
    return frame::ReplaceUtl::Replace(frame::ReplaceUtl::ReplaceText(content, "\\n", "\n"), replaceArr...);
}

/// The finished screen text of an id; empty when it has no row.
[[nodiscard]] std::string GetL(LanID id, const auto&... replaceArr) {
    return GetL(GetContent(id), replaceArr...);
}

}  // namespace tables::LanguageUtl
