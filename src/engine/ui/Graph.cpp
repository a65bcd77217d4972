/*
 * Draws a rectangle, rounded rectangle or ellipse as a filled fan with an edge line, and then a
 * hosted 3D object over it. Attributes set the colours and measures, and each draw computes the
 * points anew from the current size, so nothing is cached. The fill and both sides of the line
 * come from `Outline`.
 */
#include "engine/ui/Graph.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Value.h"

namespace engine::ui {

Graph::Graph() = default;
Graph::~Graph() = default;

void Graph::SetHosted(SceneObject* object) {
    // The old object is given back before the new one is taken, so setting the same object again
    // leaves it hosted.
    if (hosted_) engine::SetHosted(*hosted_, false);
    hosted_ = object;
    if (hosted_) engine::SetHosted(*hosted_, true);
}

void Graph::Dispose() {
    // Gives the object back to the world, which would otherwise go on without showing it.
    SetHosted(nullptr);
    Object::Dispose();
}

bool Graph::SetAttribute(std::string_view name, const Value& value) {
    if (name == "color")
        color_ = value.ToColor();
    else if (name == "lineColor")
        lineColor_ = value.ToColor();
    else if (name == "line")
        lineWidth_ = value.Float();
    else if (name == "radius")
        radius_ = value.Float();
    else if (name == "shape")
        ellipse_ = value.OneOf<bool>({"rect", "ellipse"});
    else
        return Object::SetAttribute(name, value);
    return true;
}

std::vector<Vector2> Graph::Outline(float inset) const {
    const Vector2 half = Size() / 2.0F - inset;
    // The radius shrinks with the inset, which keeps the line equally wide round a corner: radius
    // 10 and inset 3 give 7.
    const Vector2 radius =
        ellipse_ ? half : Vector2(std::clamp(radius_ - inset, 0.0F, std::max(std::min(half.x, half.y), 0.0F)));
    // Asks for `radius_`, not the inset radius, so that every inset gives the same number of
    // points, 52 or 4, and `Draw` can pair them by index.
    const int steps = ellipse_ || radius_ > 0 ? 12 : 0;
    std::vector<Vector2> points;
    float angle = 0;
    for (const Vector2 corner : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
        for (int step = 0; step <= steps; ++step) {
            const float degrees = angle + 90 * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            points.push_back(Size() / 2.0F + corner * (half - radius) + Transform2D::Rotation(degrees).AxisX * radius);
        }
        angle += 90;
    }
    return points;
}

void Graph::Draw(DrawList& list, const DrawState& state) const {
    const Color fade{1, 1, 1, state.alpha};
    if (color_.a > 0) list.AddFan(state.transform, Outline(0), {color_ * fade, state.grayed});
    if (lineWidth_ > 0) {
        const std::vector<Vector2> outer = Outline(0);
        const std::vector<Vector2> inner = Outline(lineWidth_);
        // One quad for each side, between the outer and inner points; the last wraps round to the
        // first.
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            list.AddFan(state.transform, std::array{outer[i], outer[next], inner[next], inner[i]},
                        {lineColor_ * fade, state.grayed});
        }
    }
    if (hosted_) list.AddHosted(state.transform * Transform2D::Translation(Pivot() * Size()), *hosted_);
}

}  // namespace engine::ui
