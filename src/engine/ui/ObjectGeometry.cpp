/*
 * Works out where an object lies in its parent and on the stage. Setters and layout attributes
 * write into one span per axis, and Place() turns the spans and the parent's size into position_
 * and size_. ToParent() then builds a transform from those two, the pivot and a look, and
 * ToStage() chains these up through the parents. The point conversions and StageRect() all rest on
 * ToStage().
 */
#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/ui/Object.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Value.h"

namespace engine::ui {

void Object::SetPosition(Vector2 position) {
    Pin(kHorizontal, position.x);
    Pin(kVertical, position.y);
}

void Object::SetX(float x) {
    Pin(kHorizontal, x);
}

void Object::SetY(float y) {
    Pin(kVertical, y);
}

void Object::Pin(Axis axis, float position) {
    Span& span = spans_[axis];
    // A stretched axis takes its length from Room() in Place(), not from span.size, so the current
    // length is stored before the position that produced it is cleared.
    if (span.IsStretched()) span.size = Length{size_[axis]};
    span.ClearPosition();
    position_[axis] = position;
}

void Object::SetSize(Vector2 size) {
    // No Place() here: SetHeight() places both axes at once, so OnResized() runs at most once and
    // does not see the new width with the old height.
    spans_[kHorizontal].SetSize({size.x});
    SetHeight(size.y);
}

void Object::SetWidth(float width) {
    spans_[kHorizontal].SetSize({width});
    Place();
}

void Object::SetHeight(float height) {
    spans_[kVertical].SetSize({height});
    Place();
}

void Object::Center() {
    for (const Axis axis : {kHorizontal, kVertical}) {
        Span& span = spans_[axis];
        // Keeps the object stretching after its ends are cleared. At 600 wide in a parent of 800
        // this stores -200 plus the whole parent, so a parent of 1000 later gives 800.
        if (span.IsStretched()) span.size = Length{size_[axis] - ParentSize()[axis], 1};
        span.ClearPosition();
        span.center = Length{};
    }
    Place();
}

void Object::MakeFullScreen() {
    for (Span& span : spans_) span.SetSize({0, 1});
    Place();
}

void Object::FollowParentSize() {
    // These lengths work out to the present size, so nothing needs placing until the parent
    // changes.
    for (const Axis axis : {kHorizontal, kVertical}) spans_[axis].SetSize({size_[axis] - ParentSize()[axis], 1});
}

void Object::SetPivot(Vector2 pivot, bool asOrigin) {
    pivot_ = pivot;
    // As origin, the pivot is also the point that position_ refers to; otherwise position_ refers
    // to the top left corner.
    origin_ = asOrigin ? pivot : Vector2{0, 0};
    Place();
}

bool Object::SetPlacement(std::string_view name, const Value& value) {
    const bool vertical = name == "y" || name == "bottom" || name == "cy" || name == "h";
    Span& span = spans_[vertical ? kVertical : kHorizontal];
    if (name == "x" || name == "y") {
        span.start = Length::Parse(value);
    } else if (name == "right" || name == "bottom") {
        span.end = Length::Parse(value);
    } else if (name == "cx" || name == "cy") {
        span.ClearPosition();
        span.center = Length::Parse(value);
    } else if (name == "w" || name == "h") {
        span.SetSize(Length::Parse(value));
    } else if (name == "size") {
        const std::vector<Value> lengths = value.Split(',');
        // A single length serves as both width and height, since front and back are then the same
        // element.
        spans_[kHorizontal].SetSize(Length::Parse(lengths.front()));
        spans_[kVertical].SetSize(Length::Parse(lengths.back()));
    } else if (name == "inset") {
        SetInsets(value);
    } else {
        return false;
    }
    Place();
    return true;
}

void Object::SetInsets(const Value& value) {
    const std::vector<Value> insets = value.Split(',');
    // Three leaves a remainder of 1, and five or more leave 4, so those counts throw.
    if (4 % insets.size() != 0) throw Error("an inset is one, two or four lengths");
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Four lengths go left, top, right, bottom. With two, the first gives left and right and
        // the second top and bottom, because axis + 2 wraps round to the same element.
        spans_[axis].start = Length::Parse(insets[axis % insets.size()]);
        spans_[axis].end = Length::Parse(insets[(axis + 2U) % insets.size()]);
    }
}

Vector2 Object::ParentSize() const {
    return parent_ != nullptr ? parent_->InnerSize() : Instance<Stage>().Size();
}

bool Object::FollowsParentSize() const {
    for (const Span& span : spans_) {
        if (span.IsPositioned() || (span.size ? span.size->fraction != 0 : NaturalLengthTakesRoom())) return true;
    }
    return false;
}

float Object::NaturalLength(Axis axis, Vector2 /*room*/) const {
    return size_[axis];
}

bool Object::HasNaturalLength(Axis axis) const {
    return !spans_[axis].size && !spans_[axis].IsStretched();
}

void Object::Place() {
    const Vector2 parent = ParentSize();
    // Both rooms are known before either natural length is asked for. The horizontal axis is
    // settled first, so a natural height can depend on the final width.
    Vector2 size{spans_[kHorizontal].Room(parent.x), spans_[kVertical].Room(parent.y)};
    for (const Axis axis : {kHorizontal, kVertical}) {
        const Span& span = spans_[axis];
        if (!span.IsStretched()) size[axis] = span.size ? span.size->In(parent[axis]) : NaturalLength(axis, size);

        const float spare = parent[axis] - size[axis];
        const float toOrigin = origin_[axis] * size[axis];
        if (span.start) {
            // A start alone places the origin itself, but together with an end it marks the
            // object's edge, so the distance to the origin is added. In a parent of 800, a width
            // of 200 with right 10 gives 590, or 690 when the origin is in the middle. With none
            // of the three set, position_ stays as it was.
            position_[axis] = span.start->In(parent[axis]) + (span.end ? toOrigin : 0);
        } else if (span.end) {
            position_[axis] = spare - span.end->In(parent[axis]) + toOrigin;
        } else if (span.center) {
            position_[axis] = spare / 2 + span.center->In(parent[axis]) + toOrigin;
        }
    }
    Resize(size);
}

void Object::Resize(Vector2 size) {
    // An unchanged size sends no notice, which also ends the recursion when OnResized() leads back
    // here with the same size.
    if (size == size_) return;
    size_ = size;
    OnResized();
    OnDisplayChanged();
}

bool Object::Contains(Vector2 point) const {
    // The right and bottom edges are outside, so two objects that touch do not both claim the
    // point between them.
    return point.x >= 0 && point.y >= 0 && point.x < size_.x && point.y < size_.y;
}

Transform2D Object::ToParent(const Look& look) const {
    Transform2D transform = Transform2D::Scaling(look.scale);
    if (look.rotation != 0) transform = Transform2D::Rotation(look.rotation) * transform;
    const Vector2 pivot = pivot_ * size_;
    // Scaling and rotation leave the pivot where it was. At 100 wide with pivot 0.5 and scale 2,
    // the shift is 50 - 100 = -50, so the object grows equally to both sides.
    transform.Origin = position_ + look.shift - origin_ * size_ + pivot - transform.ApplyToVector(pivot);
    if (parent_ != nullptr) transform.Origin += parent_->ContentOffset();
    return transform;
}

Transform2D Object::ToStage() const {
    return parent_ != nullptr ? parent_->ToStage() * ToParent() : ToParent();
}

Vector2 Object::LocalToStage(Vector2 point) const {
    return ToStage().Apply(point);
}

Vector2 Object::StageToLocal(Vector2 point) const {
    const Transform2D transform = ToStage();
    // An object scaled to zero on an axis has no inverse transform.
    return transform.Determinant() == 0 ? Vector2{0, 0} : transform.Inverse().Apply(point);
}

Vector2 Object::ScreenToLocal(Vector2 pixel) const {
    return StageToLocal(pixel / Instance<Stage>().PixelsPerUnit());
}

Vector2 Object::LocalToScreen(Vector2 point) const {
    return LocalToStage(point) * Instance<Stage>().PixelsPerUnit();
}

Rect Object::StageRect() const {
    const Transform2D transform = ToStage();
    // The upright box around the possibly rotated object: 100 by 50 turned a quarter gives an
    // extent of 50 by 100, centred where the object's own middle lands.
    const Vector2 extent = glm::abs(transform.AxisX) * size_.x + glm::abs(transform.AxisY) * size_.y;
    const Vector2 corner = transform.Apply(size_ / 2.0F) - extent / 2.0F;
    return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace engine::ui
