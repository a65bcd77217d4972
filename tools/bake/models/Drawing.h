#pragma once

#include <string>

namespace bake::models {

/// The PNG file of an SVG document, as many pixels wide and high as its root says.
[[nodiscard]] std::string DrawSvg(const std::string& svg);

}  // namespace bake::models
