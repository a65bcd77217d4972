#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace engine {

/// What our own code throws. One that reaches the frame loop is logged and the game goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::format(format, first, rest...)) {}
};

/// An error that the game cannot play on after, such as a broken table. The frame loop lets it through, and the program
/// ends with its message, which should be one plain sentence.
class FatalError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
