/*
 * Lays out pooled items in a column unless told otherwise, keeps one of them selected, and scrolls
 * them by wheel, drag and fling. `Refill` fits the number of children to a count and lets
 * `itemRenderer` fill each one. The selection is `selected_`, shown on the buttons and kept in
 * step with a linked controller in both directions. All scrolling ends in `MoveContent`, which
 * keeps the offset in range; drags gather in `dragged_`, from which `Animate` works out the speed
 * of a fling.
 */
#include "engine/ui/List.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

constexpr float kWheelStep = 96;
constexpr float kFriction = 4;  // Of a flung list, per second.
constexpr float kRestingSpeed = 20;
constexpr float kThumbWidth = 5;
constexpr float kShortestThumb = 32;
constexpr Color kThumbColor{0.55F, 0.43F, 0.24F, 0.7F};

/// Toggles keep a state of their own, whatever the list's selection.
Button* SelectableButton(Object& item) {
    auto* button = item.As<Button>();
    return button != nullptr && button->GetMode() != Button::Mode::Toggle ? button : nullptr;
}

}  // namespace

List::List() {
    SetLayout(Layout::Column);
    SetClipped(true);
    MarkAnimated();
}

Object* List::AddItem() {
    if (itemUrl_.empty()) throw Error("the list {} has no item", Describe());
    Object* item = pool_.Get(itemUrl_);
    AddChild(item);
    // The new child is the last. Its state is set either way, as a button from the pool may still
    // be selected from its earlier use.
    if (Button* button = SelectableButton(*item); button != nullptr && selects_)
        button->SetSelected(selected_ == ChildCount() - 1);
    return item;
}

void List::Refill(int count) {
    if (IsDisposed()) return;
    // Arranges once at the end instead of for each child. Both ways out release the hold, also
    // when the renderer throws.
    HoldLayout(true);
    try {
        while (ChildCount() < count) AddItem();
        while (ChildCount() > std::max(count, 0)) {
            // Goes to the pool before it is removed, since `back()` names another child
            // afterwards.
            pool_.Return(Children().back());
            RemoveChild(Children().back());
        }
        // A linked list keeps the controller's page even without such an item: on page 2, a list
        // emptied and refilled with 3 items selects the third again.
        if (selected_ >= count && !linked_) selected_ = -1;
        for (int index = 0; index < ChildCount(); ++index) itemRenderer(index, *ChildAt(index));
    } catch (...) {
        HoldLayout(false);
        throw;
    }
    HoldLayout(false);
}

// Any index without an item clears the selection. The controller then keeps its page, as it has
// none that stands for nothing.
void List::SetSelectedIndex(int index) {
    selected_ = index >= 0 && index < ChildCount() ? index : -1;
    ShowSelection();
    if (linked_ && selected_ >= 0 && selected_ < linked_->PageCount()) linked_->SetPage(selected_);
}

void List::ShowSelection() {
    for (int index = 0; index < ChildCount(); ++index) {
        if (Button* button = SelectableButton(*ChildAt(index))) button->SetSelected(index == selected_);
    }
}

void List::LinkTo(Controller& controller, std::string_view /*page*/) {
    linked_ = &controller;
    // Calls back at once, so the list takes over the current page here. Later `SetPage` calls,
    // also those from `SetSelectedIndex`, come back the same way; the callback only shows the page
    // and sets none, so it cannot go round in circles.
    controller.Drive(*this, [this](int page) {
        selected_ = page;
        ShowSelection();
    });
}

void List::OnClicked(EventContext& context) {
    // A click may start deep inside an item, so this climbs to the direct child of the list. A
    // click on the list itself climbs past the top and ends as null.
    Object* item = context.initiator;
    while (item != nullptr && item->Parent() != this) item = item->Parent();
    if (item == nullptr) return;
    // Selects before the listeners run, so they see the new index.
    if (selects_) SetSelectedIndex(IndexOf(item));
    context.item = item;
    onClickItem(context);
}

void List::Dispose() {
    // Items in the pool are no longer children, so disposing of the children would not reach them.
    pool_.Clear();
    Component::Dispose();
}

bool List::SetAttribute(std::string_view name, const Value& value) {
    if (name == "item") {
        itemUrl_ = value.Raw();
    } else if (name == "count") {
        // Builds the items at once, so "item" must already be set when the count is above 0.
        Refill(value.Int());
    } else if (name == "select") {
        selects_ = value.OneOf<bool>({"none", "single"});
    } else if (name == "scroll") {
        scrolls_ = value.Bool();
        SetClipped(scrolls_);
    } else {
        return Component::SetAttribute(name, value);
    }
    return true;
}

float List::ScrollRange() const {
    // An overhang of up to 1 unit does not scroll: a spare length of -0.5 gives 0, one of -40
    // gives 40.
    return scrolls_ && SpareLength() < -1 ? -SpareLength() : 0;
}

void List::MoveContent(float position) {
    Vector2 offset{0, 0};
    offset[ScrollAxis()] = std::clamp(position, 0.0F, ScrollRange());
    SetScrollOffset(offset);
}

void List::ScrollTo(float position) {
    // Ends a fling, which would carry the content on from the new place. Drags and the fling
    // itself call `MoveContent` instead.
    velocity_ = 0;
    MoveContent(position);
}

void List::ScrollToView(int index) {
    if (index < 0 || index >= ChildCount()) return;
    const Axis axis = ScrollAxis();
    const float start = ChildAt(index)->Position()[axis];
    const float end = start + ChildAt(index)->Size()[axis];
    // Moves no further than needed. With 300 visible from 0, an item from 400 to 500 gives 200;
    // one already in view changes nothing. The outer `min` favours the start of an item that is
    // longer than the view.
    ScrollTo(std::min(start, std::max(ScrollPosition(), end - InnerSize()[axis])));
}

void List::OnArranged() {
    // The content may have become shorter, so the old position is brought into the new range.
    MoveContent(ScrollPosition());
}

bool List::BeginDrag(Vector2 from, Vector2 to) {
    const Vector2 moved = glm::abs(to - from);
    // Takes the drag when the movement along the list is at least half of that across it: in a
    // column (10, 5) scrolls and (10, 4) does not.
    dragging_ = ScrollRange() > 0 && 2 * moved[ScrollAxis()] >= std::max(moved.x, moved.y);
    return dragging_;
}

void List::Drag(Vector2 from, Vector2 to) {
    // Measured in local units, so the content keeps up with the pointer when the list is scaled.
    const float distance = (StageToLocal(from) - StageToLocal(to))[ScrollAxis()];
    dragged_ += distance;
    MoveContent(ScrollPosition() + distance);
}

bool List::Scroll(float notches) {
    ScrollTo(ScrollPosition() - notches * kWheelStep);
    return ScrollRange() > 0;
}

void List::Animate(float seconds) {
    const float dragged = std::exchange(dragged_, 0);
    if (dragging_ && seconds > 0) {
        // Averages the old speed with that of this frame, which evens out jerks: 10 units in 0.02
        // seconds are 500, and from rest give 250. Holding still halves it each frame, so a pause
        // before letting go leaves little fling.
        velocity_ = glm::mix(velocity_, dragged / seconds, 0.5F);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        MoveContent(ScrollPosition() + velocity_ * seconds);
        // The exponential slows the list equally at any frame rate: two steps of 0.01 seconds take
        // as much as one of 0.02.
        velocity_ *= std::exp(-kFriction * seconds);
    }
    Component::Animate(seconds);
}

Object* List::HitTest(Vector2 point) {
    if (Object* hit = Component::HitTest(point)) return hit;
    // Gaps between the items also count as the list while it can scroll, so a drag may start
    // there.
    return ScrollRange() > 0 && Contains(point) ? this : nullptr;
}

void List::Draw(DrawList& list, const DrawState& state) const {
    Component::Draw(list, state);
    // Also keeps the division by the range below from dividing by 0.
    if (ScrollRange() <= 0) return;
    const Axis axis = ScrollAxis();
    const float length = Size()[axis];
    // The thumb is to the list as the visible part is to the content. A length of 400 with a range
    // of 400 gives 200, and position 100 puts it at 50.
    const float thumb = std::max(kShortestThumb, length * length / (length + ScrollRange()));
    Box2D box{Size() - kThumbWidth, Size()};
    box.Min[axis] = (length - thumb) * ScrollPosition() / ScrollRange();
    box.Max[axis] = box.Min[axis] + thumb;
    list.AddRect(state.transform, box, {kThumbColor * Color{1, 1, 1, state.alpha}});
}

}  // namespace engine::ui
