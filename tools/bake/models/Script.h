#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace bake::models {

using engine::Color;
using engine::Matrix4;
using engine::Vector2;
using engine::Vector3;

using Settings = std::map<std::string, std::string, std::less<>>;

/// One line of a model's source, with the lines indented below it. docs/art.md describes the language.
struct Statement {
    std::string Place;  ///< File and line, for errors.
    std::string Verb;
    std::vector<std::string> Words;
    Settings Options;  ///< The words of the form key=value.
    std::vector<Statement> Body;

    /// This line alone, with every $name replaced. Throws `Error` for a name that is not set.
    [[nodiscard]] Statement Expanded(const Settings& variables) const;

    /// Throws `Error` when there are too few.
    [[nodiscard]] const std::string& Word(std::size_t index) const;
    [[nodiscard]] std::string Text(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] float Number(std::string_view key, float fallback) const;
    [[nodiscard]] Vector3 Vector(std::string_view key, Vector3 fallback) const;
};

[[nodiscard]] std::vector<Statement> ParseScript(std::string_view text, std::string_view fileName);

/// "1.5,-2,3". These throw `Error` for text of another form.
[[nodiscard]] std::vector<float> ParseNumbers(std::string_view text);
/// Three numbers, or one for all three.
[[nodiscard]] Vector3 ParseVector(std::string_view text);
/// "#rrggbb" or "#rrggbbaa", and after it any number of "*factor" that darken or brighten it.
[[nodiscard]] Color ParseShade(std::string_view text);

}  // namespace bake::models
