/*
 * Fetches the text of a tuning constant and converts it to the type asked for. Strings are
 * returned as stored, spaces included, while numbers are trimmed and must then be used up to the
 * last character.
 */
#include "tables/ConfigUtl.h"

#include <charconv>

#include "engine/core/Error.h"
#include "tables/DicManager.h"

namespace tables::ConfigUtl {

namespace {

/// The text without the white space around it and without a plus sign, neither of which `from_chars` accepts.
std::string_view Bare(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // Blank text gives npos, which `min` cuts down to the size, so the view becomes empty; npos +
    // 1 in the next line then wraps to 0 and keeps it so.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    // "+5" becomes "5", but "+-5" keeps its plus and is refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

template <class T>
T GetConfig(ConfigId configId) {
    const std::string& content = DicManager::Inst().ConfigDicTable().Get(configId).Content;
    if constexpr (std::is_same_v<T, std::string>) {
        return content;
    } else {
        const std::string_view text = Bare(content);
        const char* last = text.data() + text.size();
        T value{};
        const auto [end, error] = std::from_chars(text.data(), last, value);
        // Empty text and numbers out of range set `error`; "1.5" read as an int stops at the
        // point, short of `last`.
        if (error != std::errc() || end != last) {
            throw engine::Error("The constant {} is \"{}\", which is not a number of its kind", ToString(configId),
                                content);
        }
        return value;
    }
}

// The template's body is visible only here, so other files can link against just these three
// types.
template int GetConfig(ConfigId);
template float GetConfig(ConfigId);
template std::string GetConfig(ConfigId);

}  // namespace tables::ConfigUtl
