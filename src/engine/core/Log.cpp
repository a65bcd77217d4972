/*
 * Passes log lines to the sink of the shared `Log` and turns caught exceptions into log lines and
 * an event. The default sink, `Print`, puts the level in front and has `RenderTags` translate or
 * drop the colour tags, depending on whether standard error is a terminal. `Guarded` relies on
 * `ReportCurrentError`, which needs an exception in flight.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>

#include "engine/core/Instance.h"

namespace engine {

namespace {

constexpr std::string_view kColorOpen = "<color=#";
constexpr std::string_view kColorClose = "</color>";
constexpr std::size_t kColorDigits = 6;

/// The line with its colour tags turned into terminal colours, or left out.
std::string RenderTags(std::string_view line, bool useColor) {
    std::string text;
    while (!line.empty()) {
        // The opening and digits take 14 characters. Asking for more than that leaves at least one
        // for the closing bracket, which is skipped below without being looked at.
        if (line.starts_with(kColorOpen) && line.size() > kColorOpen.size() + kColorDigits) {
            const char* digits = line.data() + kColorOpen.size();
            unsigned rgb = 0;
            std::from_chars(digits, digits + kColorDigits, rgb, 16);
            if (useColor) text += fmt::format("\033[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
            line.remove_prefix(kColorOpen.size() + kColorDigits + 1);
        } else if (line.starts_with(kColorClose)) {
            if (useColor) text += "\033[0m";
            line.remove_prefix(kColorClose.size());
        } else {
            // A `<` that begins no complete tag ends up here and is printed as it is.
            text += line.front();
            line.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace

void Log::Print(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, RenderTags(line, isatty(STDERR_FILENO) != 0).c_str());
}

void LogInfo(std::string_view line) {
    Instance<Log>().sink(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    Instance<Log>().sink(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    Instance<Log>().sink(LogLevel::Error, line);
}

void ReportCurrentError() {
    try {
        // Throws the current exception again to sort it by type. With none being handled, this
        // would end the program through `std::terminate`.
        throw;
    } catch (const FatalError&) {
        // Leaves the function, as does anything not derived from `std::exception`, so a caller
        // such as `Guarded` can still throw.
        throw;
    } catch (const std::exception& error) {
        const std::string message = error.what();
        LogError(message);
        Instance<Log>().onUnhandledError(message);
    }
}

}  // namespace engine
