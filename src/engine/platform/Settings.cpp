#include "engine/platform/Settings.h"

#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace engine {

void Settings::Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) return;
    try {
        const JsonDocument document(*text);
        for (const auto& [name, value] : document.Root().Members()) {
            Set(std::string(name), value.IsNumber() ? std::to_string(value.AsInt64()) : value.AsString());
        }
    } catch (const Error&) {
        // The parser's own message would quote the text, and with it perhaps a key.
        throw Error("The settings file {} must be one JSON object of strings and whole numbers.", file.string());
    }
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
    if (found == values_.end()) return fallback;
    const char* end = found->second.data() + found->second.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(found->second.data(), end, number);
    if (error != std::errc() || stop != end) throw Error("The setting {} must be a whole number.", name);
    return number;
}

}  // namespace engine
