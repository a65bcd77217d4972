#pragma once

#include <vector>

#include "engine/ui/Object.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

/// A plain shape. It takes taps even when it has no colour, and can show a 3D object.
class Graph : public Object {
public:
    Graph();
    ~Graph() override;

    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    /// Shows the object's meshes and effects at the pivot, and no longer in the world. Null gives it back.
    void SetHosted(SceneObject* object);
    [[nodiscard]] SceneObject* Hosted() const { return hosted_.Get(); }

    void Dispose() override;

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void Draw(DrawList& list, const DrawState& state) const override;

private:
    /// The points round the shape, `inset` inside its edge.
    [[nodiscard]] std::vector<Vector2> Outline(float inset) const;

    Color color_{0, 0, 0, 0};
    Color lineColor_{0, 0, 0, 1};
    float lineWidth_ = 0;
    float radius_ = 0;
    bool ellipse_ = false;
    Handle<SceneObject> hosted_;
};

}  // namespace engine::ui
