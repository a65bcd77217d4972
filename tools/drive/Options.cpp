/*
 * Gathers the settings of a run from the command line and then from the script's `options` lines.
 * Both go through the same declarations, so they accept the same forms. Settings stay empty until
 * someone gives them, which is how `FillFrom` knows what is still open; `Session` puts in the
 * defaults.
 */
#include "drive/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "drive/Arguments.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Error.h"
#include "engine/platform/Application.h"

namespace drive {

namespace {

constexpr int kLongestSide = 8192;

std::string CheckSize(const std::string& size) {
    try {
        // CLI11 takes an empty string as approval and any other as the complaint to show.
        static_cast<void>(ParseSize(size));
        return {};
    } catch (const engine::Error& error) {
        return error.what();
    }
}

// The defaults in the help texts are only words here and must agree with those in the constructor
// of `Session`.
void DeclareRunOptions(CLI::App& parser, Options& options) {
    parser.add_option("--seed", options.seed, "Decides the random numbers and the date (1)")
        ->type_name("N")
        ->transform(engine::WholeNumber());
    parser.add_option("--size", options.size, "The screen in pixels (720x1280)")
        ->type_name("WxH")
        ->check(CLI::Validator(CheckSize, ""));
    parser.add_flag("--debug", options.debug, "Turn the debug switch on");
    parser.add_flag("--draw", options.draw, "Draw every frame, as the window does");
}

}  // namespace

engine::Viewport ParseSize(std::string_view size) {
    int width = 0;
    int height = 0;
    if (const std::size_t cross = size.find('x'); cross != std::string_view::npos) {
        try {
            width = ParseNumber<int>(size.substr(0, cross));
            height = ParseNumber<int>(size.substr(cross + 1));
        } catch (const engine::Error&) {
            // A missing cross, a bad number and a zero all end in the one check below, with the
            // same message.
            width = 0;
        }
    }
    if (std::min(width, height) <= 0 || std::max(width, height) > kLongestSide) {
        throw engine::Error("\"{}\" is not a size such as 720x1280", size);
    }
    const engine::Viewport fitted = engine::FitPhoneShape(width, height);
    // The size is refused rather than adjusted, so that points in a script mean the pixels they
    // name.
    if (fitted.width != width || fitted.height != height) {
        throw engine::Error("{} is {} than a phone held upright: {}x{} is the largest phone screen in it", size,
                            fitted.width < width ? "wider" : "taller", fitted.width, fitted.height);
    }
    return fitted;
}

std::optional<int> Options::ReadCommandLine(int argc, char** argv) {
    CLI::App parser("Plays Varantis by a script, with no display or sound card: see docs/scripted-play.md.",
                    "varantis-drive");
    parser.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    parser.add_option("--data-dir", dataFolder, "Where saves live (a fresh folder)")->type_name("DIR");
    DeclareRunOptions(parser, *this);
    parser.set_version_flag("--version", "varantis-drive " + engine::Application::BuiltVersion());
    return engine::ReadCommandLine(parser, argc, argv);
}

void Options::FillFrom(const std::string& arguments) {
    // Parsed apart, so that the command line wins: after `--seed 5` there, a script's `--seed 9`
    // is dropped. Flags add up, and a script cannot turn one off. `--data-dir` is not declared for
    // this parser, which throws on it.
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
