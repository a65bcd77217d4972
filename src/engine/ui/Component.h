#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Controller.h"
#include "engine/ui/Object.h"
#include "engine/ui/Transition.h"

namespace engine::ui {

/// How a component lines its children up.
enum class Layout : std::uint8_t { Free, Column, Row, Grid };

/// An object with children, the later ones on top. Taps go through where it has none.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Takes the child from its present parent first, even when that is this component.
    void AddChild(Object* child);
    /// An index beyond the end appends.
    void AddChildAt(Object* child, int index);
    /// Does nothing for an object that is not a child.
    void RemoveChild(Object* child);
    void RemoveChildren();

    [[nodiscard]] const std::vector<Object*>& Children() const {
        Settle();
        return children_;
    }
    [[nodiscard]] int ChildCount() const {
        Settle();
        return static_cast<int>(children_.size());
    }
    /// Throws `Error` for an index out of range.
    [[nodiscard]] Object* ChildAt(int index) const;
    /// -1 for an object that is not a child.
    [[nodiscard]] int IndexOf(const Object* child) const;
    /// The children in order, together with those that only a group or a frame of another item stands between.
    [[nodiscard]] std::vector<Object*> Members() const;

    /// The child of that name, however deep the component's own XML nests it; or null. "list_Cost/0/txt_Num" goes on
    /// into children, by name or index.
    [[nodiscard]] Object* FindChild(std::string_view path) const;
    /// Throws `Error` when the child is missing or not a `T`.
    template <class T>
    [[nodiscard]] T& Child(std::string_view path) const {
        return RequireChild(path).template Cast<T>();
    }

    /// Null when there is none.
    [[nodiscard]] Controller* GetController(std::string_view name) const;
    [[nodiscard]] Transition* GetTransition(std::string_view name) const;

    /// Hides, and keeps taps from, whatever of the children lies outside the component.
    void SetClipped(bool clipped) { clipped_ = clipped; }
    /// An opaque component takes taps in its whole box, as does one with click handlers.
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    /// Its children are drawn into a picture of their own while the world is drawn, which is then laid over the frame
    /// at their place: for many small things that cover much of the screen, as the floating numbers of a battle.
    void SetLayered(bool layered) { layered_ = layered; }

    void Dispose() override;

    /// While one lives, a component that its children's changes would line up again does so only once, when the last
    /// ends: a page switch may show, hide and resize several children of one row.
    class LayoutBatch {
    public:
        LayoutBatch();
        ~LayoutBatch();
        LayoutBatch(const LayoutBatch&) = delete;
        LayoutBatch& operator=(const LayoutBatch&) = delete;
    };

protected:
    /// Runs once, when the children exist and the generated fields are set.
    virtual void OnConstructed() {}

    Controller& AddController(std::string name, PageNames pageNames);

    bool SetAttribute(std::string_view name, const Value& value) override;
    [[nodiscard]] float NaturalLength(Axis axis, Vector2 room) const override;
    [[nodiscard]] bool NaturalLengthTakesRoom() const override {
        return layout_ == Layout::Free || (layout_ == Layout::Grid && columns_ == 0);
    }
    void OnResized() override;
    void Draw(DrawList& list, const DrawState& state) const override;
    void Animate(float seconds) override;
    [[nodiscard]] Object* HitTest(Vector2 point) override;

    void SetLayout(Layout layout);
    [[nodiscard]] Layout GetLayout() const { return layout_; }
    /// Lines the children up, if the component has a layout.
    void Arrange();
    virtual void OnArranged() {}
    /// While held, changes to the children do not line them up again.
    void HoldLayout(bool held);
    /// The box that children are placed in: the size less the padding.
    [[nodiscard]] Vector2 InnerSize() const { return Size() - 2.0F * padding_; }
    /// What the lined-up children cover.
    [[nodiscard]] Vector2 ContentSize() const { return contentSize_; }
    [[nodiscard]] Vector2 ScrollOffset() const { return scroll_; }
    void SetScrollOffset(Vector2 offset) { scroll_ = offset; }

private:
    friend class Builder;
    friend class Object;

    using Line = std::vector<Object*>;

    /// Generated classes set their fields here.
    virtual void BindFields() {}
    [[nodiscard]] virtual bool IsGroup() const { return false; }

    /// Closes the gaps that removals have left.
    void Settle() const;
    /// The children that are displayed, in order.
    [[nodiscard]] std::span<Object* const> DisplayedChildren() const;
    /// For a child that comes (1) or goes (-1).
    void CountChild(const Object& child, int change);
    /// The child has just been shown or hidden.
    void NoteChildDisplay(const Object& child);
    [[nodiscard]] Object& RequireChild(std::string_view path) const;
    [[nodiscard]] Object* FindNamed(std::string_view name, bool lent) const;
    void CollectMembers(bool lent, std::vector<Object*>& members) const;
    [[nodiscard]] Vector2 ContentOffset() const { return padding_ - scroll_; }
    [[nodiscard]] std::vector<Line> BreakLines() const;
    [[nodiscard]] Vector2 Measure(const Line& line) const;
    void PlaceLines(const std::vector<Line>& lines);

    /// Null where a child was taken out since the last `Settle`: a layer of a thousand floating texts loses its oldest
    /// dozens in every frame, and closing the gap after each would move all the others every time.
    mutable std::vector<Object*> children_;
    /// The displayed children of a component that displays one or two, held in the component itself: drawing a
    /// floating number goes from its component to its row and on to its text without waiting on an array at each.
    mutable std::array<Object*, 2> few_{};
    mutable std::size_t fewCount_ = 0;  ///< More than `few_` holds when the others are in `displayed_`.
    mutable std::size_t gaps_ = 0;
    /// The displayed children of a component that hides some or has few, so that drawing a row that shows one text of
    /// four looks at one. Made again when it is next drawn after a child came, went, showed or hid.
    mutable std::vector<Object*> displayed_;
    int hiddenChildren_ = 0;
    mutable bool displayedDue_ = false;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    Layout layout_ = Layout::Free;
    std::array<Align, 2> alignment_{Align::Start, Align::Start};
    Vector2 gap_{0, 0};
    Vector2 padding_{0, 0};
    Vector2 scroll_{0, 0};
    Vector2 contentSize_{0, 0};
    int columns_ = 0;               ///< Of a grid; 0 for as many as fit.
    std::int64_t shownFrame_ = -1;  ///< The last frame in which it was shown.
    bool layoutHeld_ = false;
    bool arrangeDue_ = false;  ///< Waits for the end of a `LayoutBatch`.
    bool clipped_ = false;
    bool opaque_ = false;
    bool layered_ = false;
};

}  // namespace engine::ui
