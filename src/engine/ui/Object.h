#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Transform2D.h"
#include "engine/ui/Listener.h"
#include "engine/ui/Look.h"
#include "engine/ui/Span.h"
#include "engine/ui/Tween.h"

namespace engine {
class DrawList;
}

namespace engine::ui {

class Component;
class Controller;
class Value;
struct Item;

/// What an object inherits from its parents when it is drawn.
struct DrawState {
    Transform2D transform;  ///< From the object's own box to pixels.
    float alpha = 1;
    bool grayed = false;
};

/// Anything on the stage. Objects come from `Package`, from a generated `CreateInstance` or from `Make`, and belong to
/// the toolkit. Lengths are design pixels; y runs down.
class Object : public Trackable {
public:
    /// This and the touches bubble from the object under the pointer up to the stage. Move and end go to where the
    /// touch began.
    Listener onClick;
    [[nodiscard]] Listener& OnTouchBegin() { return GetRare().touchBegin; }
    [[nodiscard]] Listener& OnTouchMove() { return GetRare().touchMove; }
    [[nodiscard]] Listener& OnTouchEnd() { return GetRare().touchEnd; }
    /// Of a draggable object.
    [[nodiscard]] Listener& OnDragStart() { return GetRare().dragStart; }
    [[nodiscard]] Listener& OnDragMove() { return GetRare().dragMove; }
    [[nodiscard]] Listener& OnDragEnd() { return GetRare().dragEnd; }

    /// For the game's own use.
    [[nodiscard]] std::any& Data() { return GetRare().data; }

    // Identity

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The URL of the package item that this was made from; empty for other objects.
    [[nodiscard]] std::string_view ItemUrl() const;
    /// Its name and its item's, for messages.
    [[nodiscard]] std::string Describe() const;

    /// Null when this is not a `T`.
    template <class T>
    [[nodiscard]] T* As() {
        return dynamic_cast<T*>(this);
    }
    /// Throws `Error` when this is not a `T`.
    template <class T>
    [[nodiscard]] T& Cast() {
        T* cast = As<T>();
        if (cast == nullptr) RejectCast(typeid(T));
        return *cast;
    }

    // The tree

    [[nodiscard]] Component* Parent() const { return parent_; }
    /// True for the object itself, too.
    [[nodiscard]] bool IsInside(const Object& ancestor) const;
    void RemoveFromParent();
    /// Detaches the object and ends its handles and callbacks. Pointers to it and to its children stay good until the
    /// end of the frame.
    virtual void Dispose();
    [[nodiscard]] bool IsDisposed() const { return disposed_; }

    // Geometry. Setting a coordinate or a length frees it from the parent's edges.

    /// In the parent: the top left corner, or the pivot when that is the origin.
    [[nodiscard]] Vector2 Position() const { return position_; }
    [[nodiscard]] float X() const { return position_.x; }
    [[nodiscard]] float Y() const { return position_.y; }
    void SetPosition(Vector2 position);
    void SetX(float x);
    void SetY(float y);

    [[nodiscard]] Vector2 Size() const { return size_; }
    [[nodiscard]] float Width() const { return size_.x; }
    [[nodiscard]] float Height() const { return size_.y; }
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// Keeps the object in the middle of its parent, or of the stage while it has none.
    void Center();
    /// Keeps the object the size of its parent, which for a layer is the screen; of the stage while it has none.
    void MakeFullScreen();
    /// From now on the object grows and shrinks by as much as its parent does.
    void FollowParentSize();

    [[nodiscard]] Vector2 Scale() const { return Shown().scale; }
    void SetScale(Vector2 scale) { OwnLook().scale = scale; }
    void SetScale(float scale) { OwnLook().scale = {scale, scale}; }
    /// Degrees, clockwise.
    [[nodiscard]] float Rotation() const { return Shown().rotation; }
    void SetRotation(float degrees) { OwnLook().rotation = degrees; }
    /// The point that scaling and rotation leave in place, from (0, 0) to (1, 1); the centre unless set.
    [[nodiscard]] Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot, bool asOrigin = false);
    /// An offset on top of the position, which transitions animate.
    [[nodiscard]] Vector2 Shift() const { return Shown().shift; }
    void SetShift(Vector2 shift) { OwnLook().shift = shift; }
    /// Scale, shift, rotation and alpha as they show now.
    [[nodiscard]] Look Shown() const { return shared_ == nullptr ? look_ : shared_->Over(look_); }

    /// Local points count from the object's top left corner.
    [[nodiscard]] Vector2 LocalToStage(Vector2 point) const;
    [[nodiscard]] Vector2 StageToLocal(Vector2 point) const;
    /// Takes screen pixels from the top left.
    [[nodiscard]] Vector2 ScreenToLocal(Vector2 pixel) const;
    [[nodiscard]] Vector2 LocalToScreen(Vector2 point) const;
    /// The upright rectangle around the object, on the stage.
    [[nodiscard]] Rect StageRect() const;

    // Look and touch

    /// The object's own flag; a controller may hide it besides.
    [[nodiscard]] bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    /// Visible, and not hidden by a controller's page.
    [[nodiscard]] bool IsDisplayed() const { return visible_ && hidingPages_ == 0; }
    /// Asks the memory for what drawing reads of the object first, without waiting: a walk over many children waits
    /// on each otherwise.
    void PrefetchForDraw() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&position_);
        __builtin_prefetch(&disposed_);
    }
    /// On the stage, and displayed like all its parents.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] float Alpha() const { return Shown().alpha; }
    void SetAlpha(float alpha) { OwnLook().alpha = alpha; }
    /// A greyed object still takes taps.
    [[nodiscard]] bool IsGrayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    /// Taps go through an untouchable object and its children.
    [[nodiscard]] bool IsTouchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    /// Disabled is greyed and untouchable.
    [[nodiscard]] bool IsEnabled() const { return touchable_ && !grayed_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsDraggable() const { return draggable_; }
    void SetDraggable(bool draggable) { draggable_ = draggable; }

    /// The text of a text field, the title of a label or button; nothing for other objects.
    [[nodiscard]] virtual std::string Text() const { return {}; }
    virtual void SetText(std::string_view /*text*/) {}
    /// The URL of the picture of an image or loader, of the icon of a label or button.
    [[nodiscard]] virtual std::string Icon() const { return {}; }
    virtual void SetIcon(std::string_view /*url*/) {}

    /// Sets an attribute as the XML does. Throws `Error` for an unknown attribute or a wrong value.
    void Set(std::string_view attribute, std::string_view value);

    /// A click from code, whatever the object's state. It bubbles like any other.
    void FireClick();

    // Tweens from the present value

    Tween& TweenMove(Vector2 to, float seconds);
    Tween& TweenMoveX(float to, float seconds);
    Tween& TweenMoveY(float to, float seconds);
    Tween& TweenScale(Vector2 to, float seconds);
    Tween& TweenResize(Vector2 to, float seconds);
    Tween& TweenFade(float to, float seconds);
    Tween& TweenRotate(float to, float seconds);

    /// Asks the memory for what transitions change of the object, without waiting: for loops over thousands.
    void PrefetchLook() const;

    /// Draws the object alone, its top left corner at the first pixel and a pixel to each unit.
    void DrawAlone(DrawList& list) const { Draw(list, {}); }

protected:
    /// Returns false for an attribute that this kind of object does not have.
    virtual bool SetAttribute(std::string_view name, const Value& value);
    /// The length along an axis that nothing else decides. For the height, `room.x` is the width just decided.
    [[nodiscard]] virtual float NaturalLength(Axis axis, Vector2 room) const;
    /// Whether `NaturalLength` reads its room, which the parent's size decides.
    [[nodiscard]] virtual bool NaturalLengthTakesRoom() const { return true; }
    /// Works out size and position again; for when the natural size has changed.
    void Place();
    /// Places the object now if it is displayed, or else when it is displayed again: what a hidden object measures
    /// would only be measured again.
    void PlaceWhenDisplayed();
    void Resize(Vector2 size);
    virtual void OnResized() {}
    [[nodiscard]] bool HasNaturalLength(Axis axis) const;
    [[nodiscard]] bool Contains(Vector2 point) const;

    virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/) const {}
    /// Called in every frame in which the object is shown, with real seconds, once it or one of its children has been
    /// marked. It must not call the game's handlers.
    virtual void Animate(float /*seconds*/) {}
    /// Has `Animate` called from now on, on this object and the components around it.
    void MarkAnimated();

    /// The object that takes a tap at this local point, or null.
    [[nodiscard]] virtual Object* HitTest(Vector2 point);
    /// For the object under the pointer and each of its parents; points are on the stage.
    virtual void OnPressed(Vector2 /*point*/) {}
    /// The press is over, or has become a drag.
    virtual void OnReleased() {}
    /// Before the handlers of `onClick`.
    virtual void OnClicked(EventContext& /*context*/) {}
    /// Offers a drag; the innermost object that returns true gets it.
    virtual bool BeginDrag(Vector2 from, Vector2 to);
    virtual void Drag(Vector2 from, Vector2 to);
    virtual void EndDrag();
    /// Returns true when the wheel's turn was used.
    virtual bool Scroll(float /*notches*/) { return false; }
    /// Handles the attribute `controller`; `page` is what follows its colon.
    virtual void LinkTo(Controller& controller, std::string_view page);

private:
    friend class Builder;
    friend class Component;
    friend class Controller;
    friend class Pointer;
    friend class Pool;
    friend class Transition;

    [[noreturn]] void RejectCast(const std::type_info& wanted) const;
    [[nodiscard]] Transform2D ToParent() const { return ToParent(Shown()); }
    [[nodiscard]] Transform2D ToParent(const Look& look) const;
    [[nodiscard]] Transform2D ToStage() const;
    [[nodiscard]] Vector2 ParentSize() const;
    /// Whether its place or size changes with the parent's size.
    [[nodiscard]] bool FollowsParentSize() const;
    void Pin(Axis axis, float position);
    bool SetPlacement(std::string_view name, const Value& value);
    void ApplyStyle(std::string_view style);
    void SetInsets(const Value& value);
    void OnDisplayChanged();
    /// The same, after the object may have been shown or hidden.
    void OnDisplayChanged(bool wasDisplayed);
    /// Shows `look` from now on, where it gives a part; `seat` is what the object tells it when it leaves.
    void ShareLook(SharedLook& look, std::uint32_t seat);
    /// Keeps what the shared look shows as its own, and tells it so.
    void LeaveSharedLook();
    /// The same, for a shared look that is letting its objects go and needs no telling.
    void DropSharedLook();
    Look& OwnLook() {
        if (shared_ != nullptr) LeaveSharedLook();
        return look_;
    }
    /// What few objects use, made when first asked for: most objects of a screen, and all floating numbers, never
    /// listen for touches or drags.
    struct Rare {
        Listener touchBegin;
        Listener touchMove;
        Listener touchEnd;
        Listener dragStart;
        Listener dragMove;
        Listener dragEnd;
        std::any data;
    };
    Rare& GetRare() {
        if (!rare_) rare_ = std::make_unique<Rare>();
        return *rare_;
    }
    /// Raises the listener of that part of `Rare`, if the object has made it.
    void RaiseRare(Listener Rare::*listener, EventContext& context) const {
        if (rare_) (rare_.get()->*listener)(context);
    }
    /// Calls the listener of this object and then of each parent: `onClick` when null, else that part of `Rare`.
    void Bubble(Listener Rare::*listener, Vector2 position);

    std::string name_;
    std::unique_ptr<Rare> rare_;
    const Item* item_ = nullptr;
    Component* parent_ = nullptr;
    std::array<Span, 2> spans_;
    Vector2 position_{0, 0};
    Vector2 size_{0, 0};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 origin_{0, 0};
    Look look_;
    /// Where a transition that plays along with copies of itself moves this object: it shows this, where it gives.
    /// Set only while the object sits in a seat of a cohort under way, never a spare one (`sharedSeat_` among the
    /// cohort's objects): it leaves as soon as anything else sets its look and when it is disposed, and the cohort lets
    /// it go when its member leaves.
    SharedLook* shared_ = nullptr;
    std::uint32_t sharedSeat_ = 0;
    int hidingPages_ = 0;
    bool visible_ = true;
    bool grayed_ = false;
    bool touchable_ = true;
    bool draggable_ = false;
    bool followsPointer_ = false;
    bool lent_ = false;      ///< Written inside an instance by the component around it, whose member it is.
    bool animates_ = false;  ///< So the many objects that never change by themselves cost nothing in a frame.
    bool pooled_ = false;    ///< Waits in a pool.
    bool disposed_ = false;
    bool placeDue_ = false;  ///< Its natural size changed while it was hidden.
};

/// Hands an object over to the toolkit, which keeps it until it is disposed or the runtime ends.
Object& Adopt(std::unique_ptr<Object> object);

/// Makes an object that is no package's item, such as `Make<Loader>()`.
template <class T>
T* Make() {
    return static_cast<T*>(&Adopt(std::make_unique<T>()));
}

}  // namespace engine::ui
