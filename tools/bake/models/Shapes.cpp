/*
 * Turns one script line into triangles. Describe builds a Surface, points and the faces that index
 * them, in the shape's own space; AddShape then roughens and places the points and shades the
 * corners, and Emit splits the faces into triangles and appends them to the mesh. The order of a
 * face's corners carries its direction through all these steps: normals are computed from it, so
 * whatever mirrors a shape has to reverse its faces too.
 */
#include "bake/models/Shapes.h"

#include <array>

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/core/Error.h"

namespace bake::models {
namespace {

using engine::Error;
using engine::NormalizeOrZero;

// The shade belongs to the corner and not to the point, so two faces can meet at a point in
// different colours.
struct Corner {
    std::size_t Point = 0;
    Color Shade{1};
};

using Face = std::vector<Corner>;

struct Surface {
    std::vector<Vector3> Points;
    std::vector<Face> Faces;
};

/// A cross-section, and the colours of the band that ends at it.
struct Ring {
    Vector3 Centre{0};
    Vector2 Radii{0};
    Color From{1};
    Color To{1};
};

/// Words such as `#a8281f 0/1 0,2,0.5/1,0.6 ~#ffffff 3/0`.
std::vector<Ring> ParseRings(const Statement& line) {
    std::vector<Ring> rings;
    Color from{1};
    Color to{1};
    for (const std::string_view word : line.Words) {
        if (word.starts_with('#')) {
            from = to = ParseShade(word);
        } else if (word.starts_with('~')) {
            to = ParseShade(word.substr(1));
        } else {
            // In the example above, the last ring blends from #a8281f to #ffffff: the ~ word
            // changes only the far colour, and the exchange below then makes it the near colour of
            // the next band. A centre without commas is a height, so 3/0 lies 3 up with no radius.
            const std::size_t slash = word.find('/');
            const std::string_view centre = word.substr(0, slash);
            const auto radii = ParseNumbers(slash == std::string_view::npos ? "0" : word.substr(slash + 1));
            const bool isHeightOnly = centre.find(',') == std::string_view::npos;
            rings.push_back({ParseVector(centre) * (isHeightOnly ? engine::kUp : Vector3(1)),
                             {radii.front(), radii.back()},
                             std::exchange(from, to),
                             to});
        }
    }
    if (rings.size() < 2) throw Error("{} needs two points or more", line.Verb);
    return rings;
}

/// Joins the rings with bands. They lie level, or square to the path when they `followPath`.
Surface Skin(const std::vector<Ring>& rings, int sides, bool followPath, std::string_view cap) {
    if (sides < 3) throw Error("A shape needs three sides or more");
    // Four sides make a box, whose radii are its half-widths.
    const float reach = sides == 4 ? std::numbers::sqrt2_v<float> : 1;
    Surface surface;
    std::vector<std::vector<std::size_t>> loops;
    Vector3 across = engine::kRight;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        // The direction at a ring runs from the ring before to the ring after, or from the ring
        // itself at the ends.
        const Vector3 path = rings[std::min(k + 1, rings.size() - 1)].Centre - rings[k > 0 ? k - 1 : 0].Centre;
        const Vector3 axis = followPath ? NormalizeOrZero(path) : engine::kUp;
        // Within about 8 degrees of the axis, the projection below would leave almost nothing to
        // normalize. Otherwise across carries over from ring to ring, which keeps a tube from
        // twisting.
        if (std::abs(glm::dot(across, axis)) > 0.99f) across = engine::kUp;
        across = NormalizeOrZero(across - axis * glm::dot(across, axis));

        std::vector<std::size_t>& loop = loops.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const float angle =
                (static_cast<float>(i) + 0.5f) / static_cast<float>(sides) * 2 * std::numbers::pi_v<float>;
            const Vector2 offset = Vector2(std::sin(angle), std::cos(angle)) * rings[k].Radii * reach;
            // A ring without radius gets a single point that its whole loop repeats. A tip thus
            // moves as one under roughness and has one smooth normal; Emit drops the empty
            // triangles that result.
            if (i == 0 || rings[k].Radii != Vector2(0)) {
                surface.Points.push_back(rings[k].Centre + across * offset.x + glm::cross(across, axis) * offset.y);
            }
            loop.push_back(surface.Points.size() - 1);
        }
    }
    for (std::size_t k = 1; k < rings.size(); ++k) {
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            // In this order AreaNormal points outwards when the rings climb along the axis. The
            // start cap below is reversed because it faces the other way.
            surface.Faces.push_back({{loops[k - 1][i], rings[k].From},
                                     {loops[k - 1][next], rings[k].From},
                                     {loops[k][next], rings[k].To},
                                     {loops[k][i], rings[k].To}});
        }
    }
    const auto addCap = [&](const std::vector<std::size_t>& loop, const Color& shade) {
        Face& face = surface.Faces.emplace_back();
        for (const std::size_t point : loop) face.push_back({point, shade});
    };
    if (cap == "end" || cap == "both") addCap(loops.back(), rings.back().To);
    if (cap == "start" || cap == "both") addCap({loops.front().rbegin(), loops.front().rend()}, rings.front().To);
    return surface;
}

/// A fan around its first point. A patch shows only from the side on which its points run clockwise.
Surface Polygon(const std::vector<Ring>& corners, bool isTwoSided) {
    Surface surface;
    for (int side = 0; side < (isTwoSided ? 2 : 1); ++side) {
        Face& face = surface.Faces.emplace_back();
        for (const Ring& corner : corners) {
            face.push_back({surface.Points.size(), corner.To});
            // Each side gets points of its own. If they shared them, the opposite normals would
            // cancel out under smooth shading.
            surface.Points.push_back(corner.Centre);
        }
        if (side == 1) std::reverse(face.begin() + 1, face.end());
    }
    return surface;
}

Surface Describe(const Statement& line) {
    if (line.Verb == "box") {
        const Color shade = ParseShade(line.Word(0));
        const Vector3 size = ParseVector(line.Word(1));
        const Vector2 radii{size.x / 2, size.z / 2};
        return Skin({{Vector3(0), radii, shade, shade}, {engine::kUp * size.y, radii, shade, shade}}, 4, false,
                    line.Text("cap", "end"));
    }
    if (line.Verb == "sheet" || line.Verb == "patch") return Polygon(ParseRings(line), line.Verb == "sheet");
    return Skin(ParseRings(line), static_cast<int>(line.Number("sides", 4)), line.Verb == "tube", line.Text("cap"));
}

/// Its length is twice the face's area.
Vector3 AreaNormal(const Surface& surface, const Face& face) {
    const Vector3 first = surface.Points[face[0].Point];
    Vector3 normal{0};
    for (std::size_t i = 2; i < face.size(); ++i) {
        normal += glm::cross(surface.Points[face[i - 1].Point] - first, surface.Points[face[i].Point] - first);
    }
    return normal;
}

void Emit(const Surface& surface, const Placement& placement, Mesh& mesh) {
    std::vector<Vector3> pointNormals(surface.Points.size(), Vector3(0));
    for (const Face& face : surface.Faces) {
        // Adding normals by area lets large faces weigh more in the smoothed direction.
        for (const Corner& corner : face) pointNormals[corner.Point] += AreaNormal(surface, face);
    }

    std::vector<Corner> emitted;
    const std::size_t base = mesh.Vertices.size();
    for (const Face& face : surface.Faces) {
        // A flat face searches only its own vertices, so neighbours keep separate normals; a
        // smooth one searches all that this call has emitted. Entry n of emitted matches vertex
        // base + n of the mesh, so the two must grow together.
        const std::size_t firstShared = placement.IsSmooth ? 0 : emitted.size();
        const auto indexOf = [&](const Corner& corner) {
            std::size_t at = firstShared;
            while (at < emitted.size() && (emitted[at].Point != corner.Point || emitted[at].Shade != corner.Shade))
                ++at;
            if (at == emitted.size()) {
                const Vector3 normal = placement.IsSmooth ? pointNormals[corner.Point] : AreaNormal(surface, face);
                emitted.push_back(corner);
                mesh.Vertices.push_back({surface.Points[corner.Point],
                                         normal == Vector3(0) ? engine::kUp : glm::normalize(normal), corner.Shade,
                                         placement.Bone});
            }
            return static_cast<std::uint32_t>(base + at);
        };
        for (std::size_t i = 2; i < face.size(); ++i) {
            const std::array corners{face[0], face[i - 1], face[i]};
            // Skipped before indexOf runs, so that an empty triangle leaves no unused vertex
            // behind.
            if (AreaNormal(surface, {corners.begin(), corners.end()}) == Vector3(0)) continue;
            for (const Corner& corner : corners) mesh.Indices.push_back(indexOf(corner));
        }
    }
}

}  // namespace

// Must agree with Describe, which treats a verb it does not list as a loft.
bool IsShape(std::string_view verb) {
    return verb == "box" || verb == "loft" || verb == "tube" || verb == "sheet" || verb == "patch";
}

void AddShape(const Statement& line, const Placement& placement, engine::Random& random, Mesh& mesh) {
    const auto noise = [&](float amount) { return random.Range(-amount, amount); };
    Surface surface = Describe(line);

    const float rough = line.Number("rough", 0);
    for (Vector3& point : surface.Points) {
        point = placement.Transform * engine::Vector4(point + Vector3{noise(rough), noise(rough), noise(rough)}, 1);
    }
    const float vary = line.Number("vary", 0);
    const float brightness = 1 + noise(vary);
    for (Face& face : surface.Faces) {
        // A negative determinant means an odd number of mirrorings, which turn the face inside
        // out. Corner 0 stays first, so the fan splits into the same triangles.
        if (glm::determinant(placement.Transform) < 0) std::reverse(face.begin() + 1, face.end());
        // With a vary of 0.1 the whole shape gets 0.9 to 1.1, and a flat face up to 0.05 more or
        // less. Smooth faces skip that second part, because differing shades would stop them from
        // sharing vertices. Alpha keeps its value.
        const Color factor(Vector3(brightness + (placement.IsSmooth ? 0 : noise(vary / 2))), 1);
        for (Corner& corner : face) corner.Shade = glm::min(corner.Shade * factor, 1.0f);
    }
    Emit(surface, placement, mesh);
}

}  // namespace bake::models
