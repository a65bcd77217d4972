#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/utils/FloatToText.h"

namespace frame::ReplaceUtl {

/// The text of one argument; nothing leaves its placeholder as it is.
using Argument = std::optional<std::string>;

/// An enumeration is written as its number, and a float as a screen shows it.
template <class T>
[[nodiscard]] Argument ToArgument(const T& value) {
    if constexpr (std::is_same_v<T, std::nullopt_t> || std::is_null_pointer_v<T>) {
        return std::nullopt;
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? ToArgument(*value) : std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return fmt::format("{}", value);
    }
}

/// Fills "{0}", "{1}" ... one after the other, so an argument's own text may hold a later placeholder.
[[nodiscard]] std::string ReplaceAll(std::string_view value, std::span<const Argument> args);

template <class... Args>
[[nodiscard]] std::string Replace(std::string_view value, const Args&... args) {
    return ReplaceAll(value, std::array<Argument, sizeof...(Args)>{ToArgument(args)...});
}

/// Replaces every occurrence of `from`, which must not be empty.
[[nodiscard]] std::string ReplaceText(std::string_view value, std::string_view from, std::string_view to);
/// Replaces every line feed, together with any carriage returns right before it.
[[nodiscard]] std::string ReplaceN(std::string_view value, std::string_view replaceToStr);
/// Replaces every carriage return.
[[nodiscard]] std::string ReplaceR(std::string_view value, std::string_view replaceToStr);

}  // namespace frame::ReplaceUtl
