#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/Component.h"

namespace engine::ui {
namespace {

int batches = 0;

/// Those that wait for the batches to end, in the order in which they were first changed.
std::vector<Handle<Component>>& Due() {
    static std::vector<Handle<Component>> due;
    return due;
}

}  // namespace

Component::LayoutBatch::LayoutBatch() {
    ++batches;
}

Component::LayoutBatch::~LayoutBatch() {
    if (--batches > 0) return;
    std::vector<Handle<Component>>& due = Due();
    // Lining one up may line up the one around it at once; that one is then no longer due.
    for (std::size_t i = 0; i < due.size(); ++i) {
        Component* component = due[i].Get();
        if (component != nullptr && std::exchange(component->arrangeDue_, false)) component->Arrange();
    }
    due.clear();
}

float Component::NaturalLength(Axis axis, Vector2 room) const {
    const bool fitsContent =
        layout_ != Layout::Free && !(layout_ == Layout::Grid && axis == kHorizontal && columns_ == 0);
    return fitsContent ? contentSize_[axis] + 2 * padding_[axis] : room[axis];
}

void Component::OnResized() {
    const bool held = std::exchange(layoutHeld_, true);
    Settle();
    // A child that neither hangs from the edges nor takes its room from them would only come out as it is.
    for (Object* child : children_) {
        if (child->FollowsParentSize()) child->Place();
    }
    HoldLayout(held);
}

void Component::SetLayout(Layout layout) {
    layout_ = layout;
    Arrange();
}

void Component::HoldLayout(bool held) {
    layoutHeld_ = held;
    Arrange();
}

void Component::Arrange() {
    if (layout_ == Layout::Free || layoutHeld_) return;
    if (batches > 0) {
        if (!std::exchange(arrangeDue_, true)) Due().emplace_back(this);
        return;
    }
    arrangeDue_ = false;
    layoutHeld_ = true;
    const std::vector<Line> lines = BreakLines();
    contentSize_ = {0, lines.empty() ? 0 : -gap_.y};
    for (const Line& line : lines) {
        const Vector2 size = Measure(line);
        contentSize_ = {std::max(contentSize_.x, size.x), contentSize_.y + gap_.y + size.y};
    }
    if (HasNaturalLength(kHorizontal) || HasNaturalLength(kVertical)) Place();
    PlaceLines(lines);
    layoutHeld_ = false;
    OnArranged();
}

std::vector<Component::Line> Component::BreakLines() const {
    constexpr float kTolerance = 0.5F;
    std::vector<Line> lines;
    float used = 0;
    Settle();
    for (Object* child : children_) {
        if (!child->IsDisplayed()) continue;
        const bool full = !lines.empty() && (columns_ > 0 ? std::ssize(lines.back()) == columns_
                                                          : used + child->Width() > InnerSize().x + kTolerance);
        if (lines.empty() || layout_ == Layout::Column || (layout_ == Layout::Grid && full)) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().push_back(child);
        used += child->Width() + gap_.x;
    }
    return lines;
}

Vector2 Component::Measure(const Line& line) const {
    Vector2 size{-gap_.x, 0};
    for (const Object* child : line) size = {size.x + gap_.x + child->Width(), std::max(size.y, child->Height())};
    return size;
}

void Component::PlaceLines(const std::vector<Line>& lines) {
    const Vector2 inner = InnerSize();
    const Vector2 spare = glm::max(inner - contentSize_, 0.0F);
    const float left = AlignedOffset(alignment_[kHorizontal], spare.x);
    Vector2 pen{left, AlignedOffset(alignment_[kVertical], spare.y)};
    // A child of a single row or column is aligned across it by itself, unless it has a place of its own there.
    const Axis across = layout_ == Layout::Row ? kVertical : kHorizontal;
    for (const Line& line : lines) {
        for (Object* child : line) {
            Vector2 position = pen + child->origin_ * child->size_;
            if (layout_ != Layout::Grid) {
                position[across] = child->spans_[across].IsPositioned()
                                       ? child->position_[across]
                                       : AlignedOffset(alignment_[across], inner[across] - child->size_[across]) +
                                             child->origin_[across] * child->size_[across];
            }
            child->position_ = position;
            pen.x += child->Width() + gap_.x;
        }
        pen = {left, pen.y + Measure(line).y + gap_.y};
    }
}

}  // namespace engine::ui
