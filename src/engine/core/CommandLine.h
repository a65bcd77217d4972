#pragma once

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

namespace engine {

/// What every program ends with when its command line is wrong.
constexpr int kWrongCommandLine = 2;

/// Takes plain digits that fit 64 bits, and writes them out again without leading zeros. Left to itself, the parser
/// would wrap -1 round to the largest number and cut too long a one without a word.
[[nodiscard]] inline CLI::Validator WholeNumber() {
    return {[](std::string& word) {
                std::uint64_t number = 0;
                const char* end = word.data() + word.size();
                const auto [stop, error] = std::from_chars(word.data(), end, number);
                if (error != std::errc() || stop != end) {
                    return fmt::format("\"{}\" is not a whole number from 0 to {}", word,
                                       std::numeric_limits<std::uint64_t>::max());
                }
                word = std::to_string(number);
                return std::string();
            },
            ""};
}

/// Reads the command line into what `parser` declares. Returns the code to end the program with when there is nothing
/// more to do: 0 once the help or the version is on standard output, `kWrongCommandLine` once standard error says in
/// one line what is wrong.
[[nodiscard]] inline std::optional<int> ReadCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s (see --help).\n", error.what());
        return kWrongCommandLine;
    }
}

}  // namespace engine
