#pragma once

#include "engine/ui/Object.h"

namespace engine {
struct Box2D;
struct Paint;
}  // namespace engine

namespace engine::ui {

/// A picture, nine-sliced when its item has a slice.
class Image : public Object {
public:
    enum class Fit : std::uint8_t { Stretch, Contain, Cover };
    /// How a fill amount below 1 shows. `Width` draws the picture narrower; the others cut it, and name the direction
    /// in which it grows. Circles start at the top.
    enum class Fill : std::uint8_t { None, Width, Right, Left, Up, Down, Clockwise, Anticlockwise };

    [[nodiscard]] std::string Icon() const override { return url_; }
    /// An empty URL shows nothing; so does an unknown one, with a warning.
    void SetIcon(std::string_view url) override;

    /// Multiplies the picture.
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetFit(Fit fit) { fit_ = fit; }

    [[nodiscard]] Fill GetFill() const { return fill_; }
    void SetFill(Fill fill) { fill_ = fill; }
    [[nodiscard]] float FillAmount() const { return amount_; }
    /// Kept between 0 and 1; not a number counts as 0.
    void SetFillAmount(float amount);

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    [[nodiscard]] float NaturalLength(Axis axis, Vector2 room) const override;
    [[nodiscard]] bool NaturalLengthTakesRoom() const override { return false; }
    void Draw(DrawList& list, const DrawState& state) const override;

    /// The picture or clip of the URL; null for none.
    [[nodiscard]] const Item* Source() const { return source_; }
    virtual void OnSourceChanged() {}
    /// The picture to draw now; null for none.
    [[nodiscard]] virtual const Item* Picture() const;

private:
    void DrawBox(DrawList& list, const Transform2D& transform, const Item& picture, const Paint& paint) const;
    void DrawSector(DrawList& list, const Transform2D& transform, const Item& picture, const Paint& paint) const;
    [[nodiscard]] Box2D FittedBox(const Item& picture) const;
    [[nodiscard]] Box2D FilledPart() const;

    std::string url_;
    const Item* source_ = nullptr;
    Color color_{1, 1, 1, 1};
    Vector2 flip_{1, 1};
    Fit fit_ = Fit::Stretch;
    Fill fill_ = Fill::None;
    float amount_ = 1;
    bool additive_ = false;
};

}  // namespace engine::ui
