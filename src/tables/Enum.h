#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Declares a 32-bit enumeration that knows the names of its values. Each enumerator is written `Name = number`.
/// A table may also hold values that have no name.
#define TABLES_ENUM(Name, ...)                     \
    enum class Name : std::int32_t;                \
    constexpr std::string_view Enumerators(Name) { \
        return #__VA_ARGS__;                       \
    }                                              \
    enum class Name : std::int32_t { __VA_ARGS__ }

namespace tables {

template <class T>
concept TableEnum = requires(T value) {
    Enumerators(value);
};

/// The name that `enumerators` ("A = 1, B = 2") gives to `value`, or else its digits.
[[nodiscard]] std::string EnumeratorName(std::string_view enumerators, std::int32_t value);

/// The name of a value ("COIN"), or its digits when it has none. Meant for logs: it searches the declaration.
[[nodiscard]] std::string ToString(TableEnum auto value) {
    return EnumeratorName(Enumerators(value), static_cast<std::int32_t>(value));
}

}  // namespace tables
