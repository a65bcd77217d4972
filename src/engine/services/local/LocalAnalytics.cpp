/*
 * Turns each event into one line of JSON and appends it to the file, after making room for it. The
 * channel and user are those set last before the event. Without a data folder nothing is recorded.
 */
#include "engine/services/local/LocalAnalytics.h"

#include <fstream>

#include "engine/core/Instance.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Cuts at a line's end, so that no broken line is left. With 262,100 bytes in the file and 200
// needed, the limit of 262,144 would be passed: the search starts at byte 131,028, and all up to
// the next newline goes.
void MakeRoom(const std::filesystem::path& file, std::size_t needed) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (missing || size + needed <= LocalAnalytics::kMaxBytes) return;
    const std::string lines = ReadFile(file).value_or("");
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), LocalAnalytics::kMaxBytes / 2));
    WriteFileDurably(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void LocalAnalytics::TrackEvent(std::string_view name, const EventProperties& properties) {
    const auto& folder = Instance<Application>().dataFolder;
    if (folder.empty()) return;
    const std::string line =
        fmt::format(R"({{"time":{},"channel":{},"user":{},"event":{},"properties":{}}})",
                    std::chrono::system_clock::to_time_t(Instance<Time>().wallClock()), QuoteJson(channel_),
                    QuoteJson(userId_), QuoteJson(name), ToJsonText(properties));
    // A lost event must never cut short what the game was doing, such as handing out a level's rewards.
    try {
        // The one more is for the newline.
        MakeRoom(folder / kFileName, line.size() + 1);
        std::ofstream file(folder / kFileName, std::ios::app);
        // Flushed here, since a failure to write that came up only in the stream's destructor
        // would go unnoticed.
        if (!(file << line << '\n' << std::flush)) throw Error("The file cannot be written.");
    } catch (const Error& error) {
        LogWarning(fmt::format("The event {} was not recorded. {}", name, error.what()));
    }
}

}  // namespace engine
