/*
 * Carries an object from its adoption by the stage to its disposal, and handles its look,
 * visibility, attributes, clicks, drags and tweens. Clicks and touches climb through the parents,
 * while drag events stay with the object dragged. Tweens work through the public setters, so one
 * that changes scale, alpha or rotation first takes the object out of a shared look.
 */
#include "engine/ui/Object.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/ui/Item.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Value.h"

namespace engine::ui {

Object& Adopt(std::unique_ptr<Object> object) {
    return Instance<Stage>().Keep(std::move(object));
}

std::string_view Object::ItemUrl() const {
    return item_ == nullptr ? std::string_view() : item_->url;
}

std::string Object::Describe() const {
    return item_ == nullptr ? fmt::format("\"{}\"", name_) : fmt::format("\"{}\" ({})", name_, item_->name);
}

void Object::RejectCast(const std::type_info& wanted) const {
    throw Error("{} is not a {}; has its package's BindAll run?", Describe(), wanted.name());
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

void Object::RemoveFromParent() {
    if (parent_ != nullptr) parent_->RemoveChild(this);
}

void Object::Dispose() {
    // The flag is set before anything else, so a further call returns at once, even one made from
    // the steps below.
    if (std::exchange(disposed_, true)) return;
    // The cohort that holds the look may end in this frame and lend its room to another, while this can still be set.
    if (shared_ != nullptr) DropSharedLook();
    RemoveFromParent();
    EndLifetime();
    Instance<Stage>().NoteDisposal();
}

void Object::PrefetchLook() const {
    __builtin_prefetch(&look_);
    __builtin_prefetch(&shared_);
}

// An object shows one shared look at a time. Leaving the old one first copies what it showed into
// `look_`, so parts that the new look does not give stay as they were.
void Object::ShareLook(SharedLook& look, std::uint32_t seat) {
    if (shared_ != nullptr) LeaveSharedLook();
    shared_ = &look;
    sharedSeat_ = seat;
}

void Object::LeaveSharedLook() {
    // Must come before the drop, which clears `shared_`.
    shared_->departures.push_back(sharedSeat_);
    DropSharedLook();
}

void Object::DropSharedLook() {
    // Copies the moved parts and keeps the rest, so nothing jumps on screen. If the shared look
    // gives only a horizontal scale of 0.5, that is taken over and the object's own alpha stays.
    look_ = shared_->Over(look_);
    shared_ = nullptr;
}

// Stops at the first object already marked, and so relies on everything above a marked object
// being marked too.
void Object::MarkAnimated() {
    for (Object* object = this; object != nullptr && !object->animates_; object = object->parent_) {
        object->animates_ = true;
    }
}

void Object::SetVisible(bool visible) {
    // Read before the flag changes. An object hidden by a controller's page stays hidden whatever
    // the flag says, and its parent must not be told of a change then.
    const bool wasDisplayed = IsDisplayed();
    if (std::exchange(visible_, visible) != visible) OnDisplayChanged(wasDisplayed);
}

void Object::OnDisplayChanged(bool wasDisplayed) {
    if (parent_ != nullptr && wasDisplayed != IsDisplayed()) parent_->NoteChildDisplay(*this);
    OnDisplayChanged();
}

void Object::OnDisplayChanged() {
    // Catches up on the placing put off while hidden, before the parent arranges its children, so
    // that the parent works with the present size.
    if (placeDue_ && IsDisplayed()) {
        placeDue_ = false;
        Place();
    }
    if (parent_ != nullptr) parent_->Arrange();
}

void Object::PlaceWhenDisplayed() {
    if (IsDisplayed()) {
        placeDue_ = false;
        Place();
    } else {
        placeDue_ = true;
    }
}

// The climb must end at the stage itself; a tree that is not attached ends at some other root and
// counts as not shown.
bool Object::IsShown() const {
    return IsDisplayed() && (parent_ != nullptr ? parent_->IsShown() : this == &Instance<Stage>());
}

// Writes both flags, so enabling also undoes an earlier `SetGrayed(true)` or
// `SetTouchable(false)`.
void Object::SetEnabled(bool enabled) {
    grayed_ = !enabled;
    touchable_ = enabled;
}

void Object::Set(std::string_view attribute, std::string_view value) {
    if (!SetAttribute(attribute, Value(value))) throw Error("has no attribute \"{}\"", attribute);
}

bool Object::SetAttribute(std::string_view name, const Value& value) {
    if (name == "name")
        name_ = value.Raw();
    else if (name == "style")
        ApplyStyle(value.Raw());
    else if (name == "visible")
        SetVisible(value.Bool());
    else if (name == "alpha")
        SetAlpha(value.Float());
    else if (name == "scale")
        SetScale(value.Pair());
    else if (name == "rotation")
        SetRotation(value.Float());
    else if (name == "pivot" || name == "origin")
        SetPivot(value.Pair(), name == "origin");
    else if (name == "touchable")
        touchable_ = value.Bool();
    else if (name == "grayed")
        grayed_ = value.Bool();
    else if (name == "enabled")
        SetEnabled(value.Bool());
    else if (name == "draggable")
        draggable_ = value.Bool();
    else
        return SetPlacement(name, value);
    return true;
}

// A style's "name" is skipped so that the object keeps its own. The rest goes through `Set`, so an
// attribute that this kind of object lacks throws.
void Object::ApplyStyle(std::string_view style) {
    for (const auto& [name, value] : Instance<Theme>().GetStyle(style).attributes) {
        if (name != "name") Set(name, value);
    }
}

void Object::LinkTo(Controller& /*controller*/, std::string_view /*page*/) {
    throw Error("has no attribute \"controller\"");
}

Object* Object::HitTest(Vector2 point) {
    return Contains(point) ? this : nullptr;
}

void Object::FireClick() {
    Bubble(nullptr, LocalToStage(size_ / 2.0F));
}

void Object::Bubble(Listener Rare::*listener, Vector2 position) {
    // A handler may detach anything, so the way up is fixed first.
    std::vector<Object*> chain;
    for (Object* object = this; object != nullptr; object = object->parent_) chain.push_back(object);

    // One context serves the whole climb, so what a handler writes into it is seen by the parents
    // after it.
    EventContext context{.initiator = this, .position = position};
    for (Object* object : chain) {
        // An earlier handler may have disposed of this object; it is passed over, but its parents
        // still get the event.
        if (object->disposed_) continue;
        context.sender = object;
        if (listener == nullptr) {
            object->OnClicked(context);
            object->onClick(context);
        } else {
            object->RaiseRare(listener, context);
        }
        if (context.stopped) return;
    }
}

bool Object::BeginDrag(Vector2 /*from*/, Vector2 to) {
    if (!draggable_) return false;
    EventContext context{.sender = this, .initiator = this, .position = to};
    RaiseRare(&Rare::dragStart, context);
    followsPointer_ = !context.defaultPrevented;
    // True even when a handler prevented the default: the drag is still taken, so no parent gets
    // it, but the object does not move.
    return true;
}

void Object::Drag(Vector2 from, Vector2 to) {
    if (!followsPointer_ || parent_ == nullptr) return;
    // Both points are converted before they are subtracted, so the object keeps up with the
    // pointer in a scaled parent: at a scale of 2, 10 units on the stage move it by 5.
    SetPosition(position_ + parent_->StageToLocal(to) - parent_->StageToLocal(from));
    EventContext context{.sender = this, .initiator = this};
    RaiseRare(&Rare::dragMove, context);
}

void Object::EndDrag() {
    // Clearing the flag here raises the end once for each drag, and not at all when its start was
    // prevented.
    if (!std::exchange(followsPointer_, false)) return;
    EventContext context{.sender = this, .initiator = this};
    RaiseRare(&Rare::dragEnd, context);
}

Tween& Object::TweenMove(Vector2 to, float seconds) {
    return Tween::To(position_, to, seconds, this, [this](Vector2 value) { SetPosition(value); });
}

// Tweens run on pairs, so a single number travels in `x` beside an idle 0. The tweens of y, alpha
// and rotation do the same, which is why `TweenMoveY` reads `value.x`.
Tween& Object::TweenMoveX(float to, float seconds) {
    return Tween::To({X(), 0}, {to, 0}, seconds, this, [this](Vector2 value) { SetX(value.x); });
}

Tween& Object::TweenMoveY(float to, float seconds) {
    return Tween::To({Y(), 0}, {to, 0}, seconds, this, [this](Vector2 value) { SetY(value.x); });
}

Tween& Object::TweenScale(Vector2 to, float seconds) {
    return Tween::To(Scale(), to, seconds, this, [this](Vector2 value) { SetScale(value); });
}

Tween& Object::TweenResize(Vector2 to, float seconds) {
    return Tween::To(size_, to, seconds, this, [this](Vector2 value) { SetSize(value); });
}

Tween& Object::TweenFade(float to, float seconds) {
    return Tween::To({Alpha(), 0}, {to, 0}, seconds, this, [this](Vector2 value) { SetAlpha(value.x); });
}

Tween& Object::TweenRotate(float to, float seconds) {
    return Tween::To({Rotation(), 0}, {to, 0}, seconds, this, [this](Vector2 value) { SetRotation(value.x); });
}

}  // namespace engine::ui
