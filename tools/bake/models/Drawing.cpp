/*
 * Takes the pixel size from the SVG's root and hands the unchanged text to `DrawPng` at density 1.
 */
#include "bake/models/Drawing.h"

#include <pugixml.hpp>

#include "bake/pictures/Picture.h"
#include "engine/core/Error.h"

namespace bake::models {

std::string DrawSvg(const std::string& svg) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    // A missing root or attribute reads as 0, which the check below turns into an error.
    const int width = document.child("svg").attribute("width").as_int();
    const int height = document.child("svg").attribute("height").as_int();
    if (width <= 0 || height <= 0) throw engine::Error("A drawing needs a width and a height");
    return DrawPng({.Width = width, .Height = height, .Density = 1, .Svg = svg});
}

}  // namespace bake::models
