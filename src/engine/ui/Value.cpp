/*
 * Turns attribute text into typed values, with failures meeting in Reject, which throws an Error
 * quoting the text. A Value holds only a view, so the characters must outlive it.
 */
#include "engine/ui/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

template <class Number>
bool Parse(std::string_view text, Number& number) {
    // std::from_chars takes a minus sign but no plus, so the plus is dropped here.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12px" fails, as do an empty text and an integer out
    // of range.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Value::Text() const {
    std::string text;
    for (std::size_t at = 0; at < text_.size(); ++at) {
        const bool breaks = text_.substr(at).starts_with("\\n");
        text += breaks ? '\n' : text_[at];
        // Skips the letter n; the loop's own step has passed the backslash.
        if (breaks) ++at;
    }
    return text;
}

bool Value::Bool() const {
    // The order matters: position 0 casts to false and 1 to true.
    return OneOf<bool>({"false", "true"});
}

int Value::Int() const {
    int number = 0;
    if (!Parse(text_, number)) Reject("a whole number");
    return number;
}

float Value::Float() const {
    float number = 0;
    if (!Parse(text_, number)) Reject("a number");
    return number;
}

Vector2 Value::Pair() const {
    const std::vector<Value> numbers = Split(',');
    if (numbers.size() > 2) Reject("one or two numbers");
    // For a single number, front and back are the same element, so "3" gives (3, 3).
    return {numbers.front().Float(), numbers.back().Float()};
}

Color Value::ToColor() const {
    const std::optional<Color> color = Instance<Theme>().FindColor(text_);
    if (!color) Reject("a colour");
    return *color;
}

std::vector<Value> Value::Split(char separator) const {
    std::vector<Value> values;
    for (const std::string_view piece : ui::Split(text_, separator)) values.emplace_back(piece);
    return values;
}

// The position becomes the enumerator in OneOf, so names must follow the enum's order, counting
// from 0 without gaps.
int Value::IndexIn(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, text_);
    if (found == names.end()) Reject(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Value::Reject(std::string_view expected) const {
    throw Error("\"{}\" is not {}", text_, expected);
}

}  // namespace engine::ui
