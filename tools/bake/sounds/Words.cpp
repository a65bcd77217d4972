/*
 * Cuts text into words, turns words into numbers and keeps `name=value` options, throwing an
 * `Error` that quotes what it could not accept. Pieces and options are views into the caller's
 * text, which must outlive them.
 */
#include "bake/sounds/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Error.h"

namespace bake::sounds {

using engine::Error;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a further separator, `find` gives `npos`, and the piece runs to the end of the
        // text.
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

float ToNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) throw Error("'{}' is not a number", word);
    return value;
}

float ToPositive(std::string_view word) {
    const float value = ToNumber(word);
    if (value <= 0) throw Error("'{}' is not above 0", word);
    return value;
}

Options::Options(const std::vector<std::string_view>& words) {
    for (const std::string_view word : words) {
        const auto halves = Split(word, '=');
        // `Split` drops empty pieces, so `name=` fails here too, and an empty result from `Take`
        // can only mean that the option is absent.
        if (halves.size() != 2) throw Error("'{}' is not of the form name=value", word);
        // A name given twice keeps its last value.
        values_[halves[0]] = halves[1];
    }
}

std::string_view Options::Take(std::string_view name) {
    // Taking removes the entry, so that `Finish` finds just the options left over.
    const auto entry = values_.extract(name);
    return entry ? entry.mapped() : std::string_view();
}

void Options::Take(std::string_view name, float& value) {
    if (const std::string_view word = Take(name); !word.empty()) value = ToNumber(word);
}

void Options::Finish() const {
    if (!values_.empty()) throw Error("there is no option '{}'", values_.begin()->first);
}

}  // namespace bake::sounds
