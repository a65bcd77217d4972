/*
 * Loads settings from a JSON file into one map of text and hands them out as text or whole
 * numbers. Loading first reads the file, then parses it into a map of its own, and only then
 * passes each value through the same setter that other callers use. Numbers are kept as text and
 * parsed again at each request, so a malformed number shows up when it is asked for, not when it
 * is loaded.
 */
#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

/// The file's text; nothing when there is no such file, or, after a warning that names it, when it cannot be read.
std::optional<std::string> ReadSettings(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Tested before the error code, so that a missing file gives no warning.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    // Opening anything else, such as a pipe, could wait for ever.
    std::optional<std::string> text;
    if (!error && std::filesystem::is_regular_file(status)) text = ReadFile(file);
    if (!text) {
        const std::string problem = error                                       ? "cannot be read: " + error.message()
                                    : std::filesystem::is_directory(status)     ? "is a folder"
                                    : !std::filesystem::is_regular_file(status) ? "is not a plain file"
                                                                                : "cannot be read";
        LogWarning(fmt::format("The settings file {} {}, so the default settings hold.", file.string(), problem));
    }
    return text;
}

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    const auto text = ReadSettings(file);
    if (!text) return;
    // Gathered apart from the stored values, so that a document that fails halfway changes none of
    // them.
    std::map<std::string, std::string, std::less<>> found;
    try {
        const JsonDocument document(*text);
        for (const auto& [name, value] : document.Root().Members()) {
            found.insert_or_assign(std::string(name),
                                   value.IsNumber() ? std::to_string(value.AsInt64()) : value.AsString());
        }
    } catch (const Error&) {
        // The parser's own message would quote the text, and with it perhaps a key.
        const auto kept = UnreadableName(file);
        std::error_code error;
        std::filesystem::rename(file, kept, error);
        if (error) {
            throw Error("The settings file {} is damaged and cannot be moved aside: {}.", file.string(),
                        error.message());
        }
        LogWarning(fmt::format("The settings file {} was damaged: it is kept as {}, and the default settings hold.",
                               file.string(), kept.string()));
        return;
    }
    // Values from the file replace those already set under the same name; other names keep theirs.
    for (auto& [name, value] : found) Set(name, std::move(value));
}

void Settings::Set(std::string name, std::string value) {
    values_.insert_or_assign(std::move(name), std::move(value));
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(fallback) : found->second;
}

int Settings::Number(std::string_view name, int fallback) const {
    const auto found = values_.find(name);
    // The fallback serves only a name that is absent: one that is set to empty text throws below.
    if (found == values_.end()) return fallback;
    const char* end = found->second.data() + found->second.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(found->second.data(), end, number);
    // The whole text must be used up: "12" gives 12, while "12a" stops at the "a" and throws, as
    // do "+5", " 5" and a number too large for an int.
    if (error != std::errc() || stop != end) throw Error("The setting {} must be a whole number.", name);
    return number;
}

}  // namespace engine
