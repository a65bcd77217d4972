/*
 * Follows one pointer from press to release and tells the objects under it. Press() records the
 * chain from the innermost object outwards; later touches, drag offers and the click are all
 * decided from that chain, not from what lies under the pointer by then. Handles are checked
 * before use, as a callback may destroy an object.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

/// A finger that wanders less than this, in design pixels, is still tapping.
constexpr float kDragThreshold = 12;

}  // namespace

void Pointer::Press(Vector2 point) {
    // A press can arrive without a release before it, so the former chain and drag are finished
    // before their record is overwritten.
    LetGo();
    if (Object* dragged = std::exchange(dragged_, nullptr).Get()) dragged->EndDrag();
    start_ = position_ = point;
    down_ = true;
    dragging_ = false;
    pressed_.clear();
    for (Object* object = stage_->ObjectAt(point); object != nullptr && object != stage_; object = object->Parent()) {
        pressed_.emplace_back(object);
    }
    for (const Handle<Object>& object : pressed_) {
        if (object) object->OnPressed(point);
    }
    Target().Bubble(&Object::Rare::touchBegin, point);
}

void Pointer::Move(Vector2 point) {
    // The position is kept even with no press, because Scroll() uses it.
    const Vector2 previous = std::exchange(position_, point);
    if (!down_ || point == previous) return;
    if (dragged_) {
        dragged_->Drag(previous, point);
    } else if (!dragging_ && glm::distance(point, start_) > kDragThreshold) {
        OfferDrag(point);
    }
    Target().Bubble(&Object::Rare::touchMove, point);
}

void Pointer::OfferDrag(Vector2 point) {
    for (const Handle<Object>& object : pressed_) {
        // The innermost willing object wins. If none accepts, dragging_ stays false, so the next
        // move offers again and a click remains possible.
        if (!object || !object->BeginDrag(start_, point)) continue;
        dragging_ = true;
        dragged_ = object;
        LetGo();
        // Starts from the press point, so the distance covered before the threshold is not lost.
        if (dragged_) dragged_->Drag(start_, point);
        return;
    }
}

void Pointer::Release(Vector2 point) {
    Move(point);
    if (!std::exchange(down_, false)) return;
    // Looked up before the callbacks below, which may change what is on the stage.
    const Object* under = stage_->ObjectAt(point);
    LetGo();
    if (Object* dragged = std::exchange(dragged_, nullptr).Get()) dragged->EndDrag();
    Target().Bubble(&Object::Rare::touchEnd, point);
    if (dragging_ || under == nullptr) return;

    // The click goes to the innermost object that both the press and the release fell on.
    for (const Handle<Object>& object : pressed_) {
        if (!object || !under->IsInside(*object)) continue;
        object->Bubble(nullptr, point);
        return;
    }
}

void Pointer::Scroll(float notches) const {
    Object* object = stage_->ObjectAt(position_);
    while (object != nullptr && !object->Scroll(notches)) object = object->Parent();
}

Object& Pointer::Target() const {
    for (const Handle<Object>& object : pressed_) {
        if (object && object->IsInside(*stage_)) return *object;
    }
    return *stage_;
}

void Pointer::LetGo() const {
    // The chain is kept, so one press can bring OnReleased() more than once, such as at the start
    // of a drag and again at the release.
    for (const Handle<Object>& object : pressed_) {
        if (object) object->OnReleased();
    }
}

}  // namespace engine::ui
