#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

namespace engine {

/// What every program ends with when its command line is wrong.
constexpr int kWrongCommandLine = 2;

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
