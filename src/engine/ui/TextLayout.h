#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/TextFormat.h"

namespace engine::ui {

/// A text's characters at their places in a box.
struct TextLayout {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    std::vector<PlacedGlyph> glyphs;  ///< One for each character but line breaks and the blanks that became one.
    float fontSize = 0;               ///< Less than the format's when the text had to shrink.
    Vector2 extent{0, 0};             ///< What the lines cover.
    Vector2 end{0, 0};                ///< The pen after the last character.

    /// Wraps, shrinks until the text fits, and aligns. Along an unbounded side the text starts at 0.
    [[nodiscard]] static TextLayout Of(std::string_view text, const TextFormat& format, Vector2 box);
    /// The same into `layout`, whose storage it reuses.
    static void Into(std::string_view text, const TextFormat& format, Vector2 box, TextLayout& layout);
    /// The `extent` of `Of`, without placing the characters: measuring allocates nothing.
    [[nodiscard]] static Vector2 ExtentOf(std::string_view text, const TextFormat& format, Vector2 box);
};

}  // namespace engine::ui
