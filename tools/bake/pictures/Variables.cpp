/*
 * Replaces the `$name` marks in a text with stored values and shades those that turn out to be
 * colours. A value is itself substituted before it is tested for being a colour, so a name that
 * reaches a colour through other names can be shaded too. The shade is read from the text behind
 * the name and removed from it, and the walk then goes on with what remains.
 */
#include "bake/pictures/Variables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Error.h"

namespace bake {
namespace {

// Lights lean warm and shadows cool, as a painter's do; plain white and black make colours look chalky or dirty.
constexpr int kSunlight = 0xfffbe8;
constexpr int kShadow = 0x1c0c18;

bool IsColour(std::string_view value) {
    return value.size() == 7 && value[0] == '#' &&
           std::ranges::all_of(value.substr(1), [](unsigned char c) { return std::isxdigit(c); });
}

// Works channel by channel in whole numbers and rounds down: #000000 mixed 30 percent towards
// sunlight has red 255 * 30 / 100 = 76, green 75 and blue 69, which gives #4c4b45.
std::string Mix(const std::string& colour, int towards, int percent) {
    const int from = std::stoi(colour.substr(1), nullptr, 16);
    const auto channel = [&](int shift) {
        return (((from >> shift) & 255) * (100 - percent) + ((towards >> shift) & 255) * percent) / 100;
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

/// Applies the "+30" or "-30" that `rest` starts with, if any, and steps over it.
std::string Shade(const std::string& colour, std::string_view& rest) {
    if (!rest.starts_with('+') && !rest.starts_with('-')) return colour;
    unsigned percent = 0;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), percent);
    if (error != std::errc{} || percent > 100) throw engine::Error("the shade of {} is not a percentage", colour);
    const int towards = rest[0] == '+' ? kSunlight : kShadow;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    return Mix(colour, towards, static_cast<int>(percent));
}

}  // namespace

void Variables::Set(std::string name, std::string value) {
    values_.insert_or_assign(std::move(name), std::move(value));
}

std::string Variables::Substitute(std::string_view text, size_t depth) const {
    std::string result;
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        const std::string_view name = text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        text.remove_prefix(name.size());

        const auto found = values_.find(name);
        if (found == values_.end()) throw engine::Error("${} has no value", name);
        // A chain without repeats cannot nest deeper than there are variables, so a greater depth
        // proves a circle and ends the recursion.
        if (depth > values_.size()) throw engine::Error("${} is defined through itself", name);
        const std::string value = Substitute(found->second, depth + 1);
        // Behind a value that is no colour, a + or - is ordinary text and stays.
        result += IsColour(value) ? Shade(value, text) : value;
    }
    return result += text;
}

}  // namespace bake
