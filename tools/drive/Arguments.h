#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace drive {

/// Throws `Error` unless all of `word` is a finite number that is not negative.
template <class T>
T ParseNumber(std::string_view word) {
    T number{};
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || stop != word.data() + word.size() || !std::isfinite(number) || number < 0) {
        throw engine::Error("\"{}\" is not a number of 0 or more", word);
    }
    return number;
}

/// The words of one line, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
        SkipBlanks();
    }

    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }
    [[nodiscard]] bool HasTwoMore() const { return rest_.find_first_of(kBlanks) != std::string_view::npos; }

    std::string Word() {
        if (AtEnd()) throw engine::Error("an argument is missing");
        const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(word.size());
        SkipBlanks();
        return std::string(word);
    }

    template <class T>
    T Number() {
        return ParseNumber<T>(Word());
    }
    template <class T>
    T NumberOr(T fallback) {
        return AtEnd() ? fallback : Number<T>();
    }
    engine::Vector2 Point() { return {Number<float>(), Number<float>()}; }

    /// All that is left, less the double quotes around it if it has them.
    std::string Text() {
        std::string_view text = std::exchange(rest_, {});
        if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
        return std::string(text);
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    std::string_view rest_;
};

}  // namespace drive
