#pragma once

#include <charconv>
#include <string_view>

#include "dormant/Errors.h"

namespace dormant {

/// A decimal number, which may have a sign and blanks around it. Throws `FormatError` for anything else, and for one
/// that does not fit.
template <class Number>
[[nodiscard]] Number ParseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view digits = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (!digits.empty()) digits.remove_prefix(digits.find_first_not_of(kBlanks));
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end) throw FormatError("\"{}\" is not a number that fits.", text.substr(0, 40));
    return number;
}

}  // namespace dormant
