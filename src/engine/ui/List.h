#pragma once

#include <concepts>

#include "engine/ui/Component.h"
#include "engine/ui/Pool.h"

namespace engine::ui {

/// A column, row or grid of items, which are its children. It scrolls by drag and wheel: a row sideways, the others
/// up and down.
class List : public Component {
public:
    /// Fills the item at an index.
    Callback<int, Object&> itemRenderer;
    /// After the item's own `onClick` and the change of selection; `item` of the context is the item.
    Listener onClickItem;

    List();

    [[nodiscard]] int ItemCount() const { return ChildCount(); }
    /// Takes items from the list's pool or gives them back, then renders every item, even when the count is unchanged.
    void SetItemCount(std::integral auto count) { Refill(static_cast<int>(count)); }
    /// Appends an item from the pool without rendering it.
    Object* AddItem();
    /// The item at an index; throws `Error` when there is none or it is not a `T`.
    template <class T>
    [[nodiscard]] T& ItemAt(int index) const {
        return ChildAt(index)->template Cast<T>();
    }
    /// The items that are a `T`, in order.
    template <class T>
    [[nodiscard]] std::vector<T*> Items() const {
        std::vector<T*> items;
        for (Object* child : Children()) {
            if (T* item = child->As<T>()) items.push_back(item);
        }
        return items;
    }

    /// -1 for none.
    [[nodiscard]] int SelectedIndex() const { return selected_; }
    /// Selects that item's button alone, and turns a linked controller to that page. -1 clears the selection.
    void SetSelectedIndex(int index);

    /// How far the list is scrolled from its start.
    [[nodiscard]] float ScrollPosition() const { return ScrollOffset()[ScrollAxis()]; }
    void ScrollTo(float position);
    void ScrollToStart() { ScrollTo(0); }
    /// Scrolls as little as shows the whole item; nothing for an index out of range.
    void ScrollToView(int index);
    /// The room that the items leave along the scrolling axis; negative when they need more.
    [[nodiscard]] float SpareLength() const { return (InnerSize() - ContentSize())[ScrollAxis()]; }

    void Dispose() override;

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void OnArranged() override;
    void Draw(DrawList& list, const DrawState& state) const override;
    void Animate(float seconds) override;
    [[nodiscard]] Object* HitTest(Vector2 point) override;
    void OnPressed(Vector2 /*point*/) override { velocity_ = 0; }
    void OnClicked(EventContext& context) override;
    bool BeginDrag(Vector2 from, Vector2 to) override;
    void Drag(Vector2 from, Vector2 to) override;
    void EndDrag() override { dragging_ = false; }
    bool Scroll(float notches) override;
    void LinkTo(Controller& controller, std::string_view page) override;

private:
    void Refill(int count);
    void ShowSelection();
    [[nodiscard]] Axis ScrollAxis() const { return GetLayout() == Layout::Row ? kHorizontal : kVertical; }
    /// The furthest scroll position; 0 when the list does not scroll.
    [[nodiscard]] float ScrollRange() const;
    void MoveContent(float position);

    std::string itemUrl_;
    Pool pool_;
    Handle<Controller> linked_;
    int selected_ = -1;
    float velocity_ = 0;  ///< Design pixels a second.
    float dragged_ = 0;   ///< In this frame.
    bool dragging_ = false;
    bool scrolls_ = true;
    bool selects_ = true;
};

}  // namespace engine::ui
