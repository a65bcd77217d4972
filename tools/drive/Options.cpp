#include "drive/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>

#include "engine/core/Error.h"
#include "engine/platform/Application.h"

namespace drive {

namespace {

/// Plain digits that fit the seed, written out again without leading zeros. Left to itself, the parser would wrap -1
/// round to the largest seed and cut too long a number without a word.
std::string CheckSeed(std::string& word) {
    std::uint64_t seed = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, seed);
    if (error != std::errc() || stop != end) {
        return fmt::format("\"{}\" is not a whole number from 0 to {}", word,
                           std::numeric_limits<std::uint64_t>::max());
    }
    word = std::to_string(seed);
    return {};
}

void DeclareRunOptions(CLI::App& parser, Options& options) {
    parser.add_option("--seed", options.seed, "Decides the random numbers and the date (1)")
        ->type_name("N")
        ->transform(CLI::Validator(CheckSeed, ""));
    parser.add_option("--size", options.size, "The screen in pixels (720x1280)")->type_name("WxH");
    parser.add_flag("--debug", options.debug, "Turn the debug switch on");
    parser.add_flag("--draw", options.draw, "Draw every frame, as the window does");
}

}  // namespace

std::optional<Options> Options::FromCommandLine(int argc, char** argv) {
    Options options;
    CLI::App parser("Plays Varantis by a script, with no display or sound card: see docs/scripted-play.md.",
                    "varantis-drive");
    parser.add_option("SCRIPT", options.script, "The script, or - for standard input")->required();
    parser.add_option("--data-dir", options.dataFolder, "Where saves live (a fresh folder)")->type_name("DIR");
    DeclareRunOptions(parser, options);
    parser.set_version_flag("--version", "varantis-drive " + engine::Application::BuiltVersion());
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw engine::Error("{} (see --help).", error.what());
    }
    return options;
}

void Options::FillFrom(const std::string& arguments) {
    Options given;
    CLI::App parser;
    DeclareRunOptions(parser, given);
    parser.parse(arguments);
    if (!seed) seed = given.seed;
    if (!size) size = given.size;
    debug = debug || given.debug;
    draw = draw || given.draw;
}

}  // namespace drive
