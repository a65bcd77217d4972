#pragma once

#include <array>
#include <optional>
#include <string>

namespace bake {

/// One image item of a UI package, ready to be drawn.
struct Picture {
    std::string Name;
    int Width = 0;                            ///< Design pixels.
    int Height = 0;                           ///< Design pixels.
    std::optional<std::array<int, 4>> Slice;  ///< Nine-slice insets in design pixels: left, top, right, bottom.
    double Density = 2;                       ///< Texels per design pixel.
    std::string Svg;                          ///< A document that stands alone: no variable, no outside reference.
};

/// Draws a picture and returns the bytes of its PNG file.
[[nodiscard]] std::string DrawPng(const Picture& picture);

}  // namespace bake
