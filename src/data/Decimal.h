#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace data {

/// The 32-bit integer that `text` spells, with an optional sign and blanks around it; nothing for any other text.
[[nodiscard]] inline std::optional<int> ParseDecimal(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace data
