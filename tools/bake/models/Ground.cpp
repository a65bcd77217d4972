/*
 * Paints a figure's shadow into its ground drawing and lays the result under it as a textured
 * rectangle. The shadow comes from the lit mesh alone, so that must be complete beforehand;
 * glowing parts cast none. The outlines go into the drawing's own path, which decides how the
 * shadow looks.
 */
#include "bake/models/Ground.h"

#include <pugixml.hpp>
#include <sstream>

#include "bake/models/Drawing.h"
#include "engine/core/Error.h"
#include "engine/render/Sun.h"

namespace bake::models {
namespace {

/// The outlines of all sunlit triangles where their shadows fall. They wind alike, so one path fills their union.
std::string ShadowPath(const Mesh& mesh) {
    std::string path;
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return mesh.Vertices[mesh.Indices[first + i]].Position; };
        if (glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), engine::kToSun) <= 0) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            // Slides the corner along the sunlight down to y = 0. Were `kToSun` (1, 2, 0), the
            // corner (3, 4, 5) would land at (1, 0, 5) and be written as "1.00 -5.00". Corners
            // below the ground keep their x and z.
            const Vector3 landing = corner(i) - engine::kToSun * std::max(corner(i).y, 0.0f) / engine::kToSun.y;
            path += fmt::format("{}{:.2f} {:.2f}", i == 0 ? 'M' : 'L', landing.x, -landing.z);
        }
        path += 'Z';
    }
    return path;
}

}  // namespace

void LayGround(Figure& figure, const std::string& svg) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    pugi::xml_node shadows = document.select_node("//path[@id='shadows']").node();
    engine::Rect box;
    std::istringstream viewBox(document.child("svg").attribute("viewBox").value());
    if (!(viewBox >> box.x >> box.y >> box.width >> box.height) || !shadows) {
        throw engine::Error("{} needs a viewBox, and a path with the id \"shadows\"", figure.GroundSource);
    }
    shadows.append_attribute("d") = ShadowPath(figure.Lit).c_str();
    std::ostringstream shaded;
    document.save(shaded);
    figure.GroundPng = DrawSvg(shaded.str());

    // A viewBox of "-2 -1 4 2" spans x from -2 to 2 and z from 1 down to -1. In this order of
    // corners both triangles face up.
    for (const Vector2 uv : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        figure.Ground.Vertices.push_back(
            {.Position = {box.x + uv.x * box.width, 0, -box.y - uv.y * box.height}, .Normal = engine::kUp, .Uv = uv});
    }
    figure.Ground.Indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace bake::models
