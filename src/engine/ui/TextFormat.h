#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Span.h"

namespace engine::ui {

/// How a text looks. Lengths are design pixels.
struct TextFormat {
    std::string font;  ///< A name registered with the `Theme`; empty for the default font.
    float size = 26;
    Color color{0, 0, 0, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float lineSpacing = 4;
    float letterSpacing = 0;
    Align align = Align::Start;
    std::optional<Align> verticalAlign;  ///< Unless set: the top for a text that wraps, else the middle.
    bool bold = false;
    bool wrap = false;
    bool markup = true;  ///< Whether `[color=#rrggbb]` and `[/color]` are obeyed.
};

}  // namespace engine::ui
