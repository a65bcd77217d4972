#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

/// The text of an attribute. Each reading throws `Error` when the text does not have that form.
class Value {
public:
    explicit Value(std::string_view text) : text_(text) {}

    [[nodiscard]] std::string_view Raw() const { return text_; }
    /// With each `\n` turned into a line break.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] int Int() const;
    [[nodiscard]] float Float() const;
    /// "x,y", or one number for both.
    [[nodiscard]] Vector2 Pair() const;
    /// A colour's name, "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] Color ToColor() const;
    [[nodiscard]] std::vector<Value> Split(char separator) const;

    /// The enumerator at the position of the text among `names`.
    template <class Enum>
    [[nodiscard]] Enum OneOf(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

private:
    [[nodiscard]] int IndexIn(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void Reject(std::string_view expected) const;

    std::string_view text_;
};

}  // namespace engine::ui
