/*
 * Shows the picture or clip that a URL names, fitted into the object's size and cut or narrowed by
 * a fill amount. `SetIcon` looks the item up once and keeps a pointer to it; drawing asks
 * `Picture` for what to show, so a subclass can choose another. `Draw` then takes one of three
 * ways: a whole or narrowed box, a box under a clip, or a sector drawn as a fan.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Library.h"
#include "engine/ui/Value.h"

namespace engine::ui {

void Image::SetIcon(std::string_view url) {
    // The same URL is not looked up again, even when it gave nothing the first time.
    if (url == url_) return;
    url_ = url;
    source_ = Instance<Library>().Find(url);
    // A component has no picture to draw, so its URL counts as unknown and gets the warning too.
    if (source_ != nullptr && source_->kind == Item::Kind::Component) source_ = nullptr;
    if (source_ == nullptr && !url.empty()) LogWarning(fmt::format("There is no picture {}.", url));
    OnSourceChanged();
    Place();
}

void Image::SetFillAmount(float amount) {
    // Any comparison with a value that is not a number is false, which leads it to 0.
    amount_ = amount > 0 ? std::min(amount, 1.0F) : 0;
}

bool Image::SetAttribute(std::string_view name, const Value& value) {
    if (name == "src")
        SetIcon(value.Raw());
    else if (name == "color")
        color_ = value.ToColor();
    else if (name == "additive")
        additive_ = value.Bool();
    else if (name == "amount")
        SetFillAmount(value.Float());
    else if (name == "fit")
        fit_ = value.OneOf<Fit>({"stretch", "contain", "cover"});
    else if (name == "fill")
        fill_ = value.OneOf<Fill>({"none", "width", "right", "left", "up", "down", "clockwise", "anticlockwise"});
    else if (name == "flip")
        flip_ = std::array<Vector2, 3>{{{1, 1}, {-1, 1}, {1, -1}}}.at(value.OneOf<std::size_t>({"none", "x", "y"}));
    else
        return Object::SetAttribute(name, value);
    return true;
}

float Image::NaturalLength(Axis axis, Vector2 /*room*/) const {
    return source_ == nullptr ? 0 : source_->size[axis];
}

const Item* Image::Picture() const {
    // A clip has at least one frame, as `Library::AddFrames` refuses a count of 0 or less.
    return source_ != nullptr && source_->kind == Item::Kind::Clip ? source_->frames.front() : source_;
}

void Image::Draw(DrawList& list, const DrawState& state) const {
    const Item* picture = Picture();
    const bool partial = fill_ != Fill::None && amount_ < 1;
    if (picture == nullptr || (partial && amount_ == 0)) return;

    const Paint paint{color_ * Color{1, 1, 1, state.alpha}, state.grayed, additive_};
    // Mirrors within the object's own box: with flip -1 and width 100, x becomes 100 - x. Scaling
    // alone would throw the picture out to the other side of the origin.
    const Transform2D transform =
        state.transform * Transform2D::Translation((1.0F - flip_) / 2.0F * Size()) * Transform2D::Scaling(flip_);
    if (!partial || fill_ == Fill::Width) {
        DrawBox(list, transform, *picture, paint);
    } else if (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise) {
        DrawSector(list, transform, *picture, paint);
    } else {
        // The clip takes the transform without the flip, so a fill to the right still grows to the
        // right when the picture is mirrored.
        list.PushClip(state.transform, FilledPart());
        DrawBox(list, transform, *picture, paint);
        list.PopClip();
    }
}

Box2D Image::FittedBox(const Item& picture) const {
    // Nine-slicing stretches the middle and keeps the borders, so a sliced picture takes the whole
    // size whatever the fit.
    if (fit_ == Fit::Stretch || picture.slice) return {{0, 0}, Size()};
    const Vector2 ratio = Size() / picture.size;
    // A picture of 200 x 100 in a box of 100 x 100 has the ratios 0.5 and 1. `Contain` takes 0.5
    // and gives 100 x 50, centred from y 25 to 75; `Cover` takes 1 and gives 200 x 100, from x -50
    // to 150.
    const Vector2 size =
        picture.size * (fit_ == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {(Size() - size) / 2.0F, (Size() + size) / 2.0F};
}

Box2D Image::FilledPart() const {
    Box2D part{{0, 0}, Size()};
    const Axis axis = fill_ == Fill::Up || fill_ == Fill::Down ? kVertical : kHorizontal;
    // With a width of 200 and an amount of 0.25, `Right` keeps 0 to 50 and `Left` keeps 150 to
    // 200.
    if (fill_ == Fill::Right || fill_ == Fill::Down) {
        part.Max[axis] *= amount_;
    } else {
        part.Min[axis] = Size()[axis] * (1 - amount_);
    }
    return part;
}

void Image::DrawBox(DrawList& list, const Transform2D& transform, const Item& picture, const Paint& paint) const {
    Box2D box = FittedBox(picture);
    if (fill_ == Fill::Width) box.Max.x = glm::mix(box.Min.x, box.Max.x, amount_);
    const Texture& texture = picture.GetTexture();
    if (picture.slice) {
        // The texture may be finer than the design size: 200 texels for a width of 100 give 2 for
        // each unit.
        const float texelsPerUnit = static_cast<float>(texture.Width()) / picture.size.x;
        list.AddNineSlice(transform, box, texture, *picture.slice, texelsPerUnit, paint);
    } else if (fit_ == Fit::Cover) {
        // The part of the picture that lies inside the object, as fractions. For a box from x -50
        // to 150 and a width of 100 that is 0.25 to 0.75, so nothing is drawn outside and no clip
        // is needed.
        const Box2D shown{-box.Min / box.Size(), (Size() - box.Min) / box.Size()};
        list.AddImage(transform, {{0, 0}, Size()}, texture, paint, shown);
    } else {
        list.AddImage(transform, box, texture, paint);
    }
}

void Image::DrawSector(DrawList& list, const Transform2D& transform, const Item& picture, const Paint& paint) const {
    const Box2D box = FittedBox(picture);
    const Vector2 center = (box.Min + box.Max) / 2.0F;
    const float direction = fill_ == Fill::Clockwise ? 1 : -1;
    // Gives the point where a ray from the centre meets the edge, 0 turns being the top. Dividing
    // by the longer component puts the ray on a square, which is then stretched to the box.
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vector2 ray{direction * std::sin(angle), -std::cos(angle)};
        return center + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * box.Size() / 2.0F;
    };
    std::vector<Vector2> points{center, onEdge(0)};
    // The corners lie at odd eighths of a turn. Each one that the sweep has passed needs a point,
    // or a straight line would cut it off: an amount of 0.5 gives the centre, the top, two corners
    // and the bottom.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < amount_) points.push_back(onEdge(corner));
    }
    points.push_back(onEdge(amount_));
    list.AddFan(transform, points, paint, &picture.GetTexture(), box);
}

}  // namespace engine::ui
