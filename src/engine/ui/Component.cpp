/*
 * Keeps an ordered list of children and carries drawing, animation, taps and name lookups down
 * through it. Removals leave null gaps that are closed later, so code that reads the list by index
 * or looks into its entries calls `Settle` first. A count of hidden children and a flag tell
 * drawing when its short list of displayed ones must be made again. Changes to the children end in
 * `Arrange`, which lines them up unless the layout is held or free.
 */
#include "engine/ui/Component.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

template <class T>
T* Named(const std::vector<std::unique_ptr<T>>& things, std::string_view name) {
    // A plain search in order, so the first of two equal names wins.
    const auto found = std::ranges::find(things, name, &T::Name);
    return found == things.end() ? nullptr : found->get();
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::AddChild(Object* child) {
    AddChildAt(child, ChildCount());
}

void Component::AddChildAt(Object* child, int index) {
    if (child == nullptr || child->disposed_ || IsInside(*child)) {
        throw Error("{} cannot take a child that is null, disposed or around it", Describe());
    }
    // Noted before the removal, which clears the mark. A child moved within the same component
    // stays lent; one that comes from elsewhere does not.
    const bool staysLent = child->lent_ && child->parent_ == this;
    child->RemoveFromParent();
    if (disposed_) return;  // Closed inside its own click: the child would point at freed memory from the next frame.
    child->lent_ = staysLent;
    // The removal above may have left a gap here, and the index is meant for real children only.
    // It counts without the moved child: A of A, B, C moved to index 2 gives B, C, A. Appending a
    // present child passes 3, which is clamped to 2.
    Settle();
    children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())), child);
    child->parent_ = this;
    CountChild(*child, 1);
    if (child->animates_) MarkAnimated();
    child->Place();
    Arrange();
}

void Component::RemoveChild(Object* child) {
    if (child == nullptr || child->parent_ != this) return;
    // Only the last child is really taken out. Removing A from A, B, C leaves null, B, C and one
    // gap, so the others keep their places until the next `Settle`.
    if (children_.back() == child) {
        children_.pop_back();
    } else {
        *std::ranges::find(children_, child) = nullptr;
        ++gaps_;
    }
    child->parent_ = nullptr;
    child->lent_ = false;
    CountChild(*child, -1);
    Arrange();
}

// Goes from the end so that each removal is a pop. `ChildCount` closes the gaps first, without
// which the last entry could be null.
void Component::RemoveChildren() {
    while (ChildCount() > 0) RemoveChild(children_.back());
}

void Component::Settle() const {
    if (gaps_ == 0) return;
    std::erase(children_, nullptr);
    gaps_ = 0;
}

void Component::CountChild(const Object& child, int change) {
    if (!child.IsDisplayed()) hiddenChildren_ += change;
    displayedDue_ = true;
}

// Called after the change, so a child that is displayed now was counted as hidden until now.
void Component::NoteChildDisplay(const Object& child) {
    hiddenChildren_ += child.IsDisplayed() ? -1 : 1;
    displayedDue_ = true;
}

// Answers from one of three places: all children when none is hidden and there are more than two,
// the small array for up to two displayed, the vector for more. Five children with three hidden
// come from the small array. The flag stays set while the first case answers, so the copies are
// made only when they are needed. The span points into the component and does not outlast a change
// of its children.
std::span<Object* const> Component::DisplayedChildren() const {
    Settle();
    if (hiddenChildren_ == 0 && children_.size() > few_.size()) return children_;
    if (std::exchange(displayedDue_, false)) {
        displayed_.clear();
        for (Object* child : children_) {
            if (child->IsDisplayed()) displayed_.push_back(child);
        }
        fewCount_ = displayed_.size();
        if (fewCount_ <= few_.size()) std::ranges::copy(displayed_, few_.begin());
    }
    if (fewCount_ <= few_.size()) return {few_.data(), fewCount_};
    return displayed_;
}

Object* Component::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Describe(), index);
    return children_[static_cast<std::size_t>(index)];
}

int Component::IndexOf(const Object* child) const {
    Settle();
    const auto found = std::ranges::find(children_, child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

std::vector<Object*> Component::Members() const {
    std::vector<Object*> members;
    CollectMembers(false, members);
    return members;
}

// Each child is followed by those found inside it. A group hands on its children that are not
// lent, any other component only the lent ones, so the inner parts of another item stay out.
void Component::CollectMembers(bool lent, std::vector<Object*>& members) const {
    Settle();
    for (Object* child : children_) {
        if (child->lent_ != lent) continue;
        members.push_back(child);
        if (const auto* component = child->As<Component>()) component->CollectMembers(!component->IsGroup(), members);
    }
}

// Resolves the part before the first slash and hands the rest to the child found. With "a/1/b", a
// is searched by name, 1 is the second direct child of a, and b is searched in that. An empty part
// gives null, so "a/" finds nothing.
Object* Component::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name.empty()) return nullptr;

    Settle();
    Object* child = nullptr;
    std::size_t index = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), index).ec == std::errc()) {
        child = index < children_.size() ? children_[index] : nullptr;
    } else {
        child = FindNamed(name, false);
    }
    if (child == nullptr || slash == std::string_view::npos) return child;
    const auto* component = child->As<Component>();
    return component == nullptr ? nullptr : component->FindChild(path.substr(slash + 1));
}

// Looks through all direct children before going deeper, so a near child wins over a nested one of
// the same name, whatever their order.
Object* Component::FindNamed(std::string_view name, bool lent) const {
    Settle();
    for (Object* child : children_) {
        if (child->lent_ == lent && child->name_ == name) return child;
    }
    for (Object* child : children_) {
        const auto* component = child->As<Component>();
        if (component == nullptr || child->lent_ != lent) continue;
        // Of another item's children, only those lent to it are ours.
        if (Object* found = component->FindNamed(name, child->item_ != nullptr)) return found;
    }
    return nullptr;
}

Object& Component::RequireChild(std::string_view path) const {
    Object* child = FindChild(path);
    if (child == nullptr) throw Error("{} has no child \"{}\"", Describe(), path);
    return *child;
}

Controller* Component::GetController(std::string_view name) const {
    return Named(controllers_, name);
}

Transition* Component::GetTransition(std::string_view name) const {
    return Named(transitions_, name);
}

Controller& Component::AddController(std::string name, PageNames pageNames) {
    // Held by pointer, so the reference returned stays good when the vector grows.
    return *controllers_.emplace_back(std::make_unique<Controller>(*this, std::move(name), std::move(pageNames)));
}

// Holds the layout for good, since lining up children that are about to go would be wasted. The
// loop ends only because each child leaves the list when it is disposed of.
void Component::Dispose() {
    layoutHeld_ = true;
    for (const std::unique_ptr<Transition>& transition : transitions_) transition->Stop(false);
    while (ChildCount() > 0) children_.back()->Dispose();
    Object::Dispose();
}

bool Component::SetAttribute(std::string_view name, const Value& value) {
    // Split at the first dot: "tab.page" turns the controller tab, by page name or number, while
    // any other key goes to the child. "a.b.c" sets "b.c" on a, which splits it again.
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        Controller* controller = GetController(name.substr(0, dot));
        if (controller != nullptr && name.substr(dot + 1) == "page") {
            controller->SetPage(controller->PageOf(value.Raw()));
        } else {
            RequireChild(name.substr(0, dot)).Set(name.substr(dot + 1), value.Raw());
        }
        return true;
    }
    if (name == "clip")
        clipped_ = value.Bool();
    else if (name == "opaque")
        opaque_ = value.Bool();
    else if (name == "layer")
        layered_ = value.Bool();
    else if (name == "layout")
        layout_ = value.OneOf<Layout>({"free", "column", "row", "grid"});
    else if (name == "gap")
        gap_ = value.Pair();
    else if (name == "pad")
        padding_ = value.Pair();
    else if (name == "columns")
        columns_ = value.Int();
    else if (name == "align")
        alignment_[kHorizontal] = ParseAlign(kHorizontal, value);
    else if (name == "valign")
        alignment_[kVertical] = ParseAlign(kVertical, value);
    else
        return Object::SetAttribute(name, value);
    OnResized();
    return true;
}

void Component::Draw(DrawList& list, const DrawState& state) const {
    const std::span<Object* const> children = DisplayedChildren();
    const DrawList::LayerScope layer(list, layered_);
    if (clipped_) list.PushClip(state.transform, {{0, 0}, Size()});
    // The first few are asked for together, so that a small group waits on its children once.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < std::min(kAhead, children.size()); ++i) children[i]->PrefetchForDraw();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + kAhead < children.size()) children[i + kAhead]->PrefetchForDraw();
        const Object* child = children[i];
        if (!child->IsDisplayed()) continue;
        const Look look = child->Shown();
        if (look.alpha <= 0) continue;
        // Alpha multiplies down the tree: 0.5 within 0.5 draws at 0.25. A child's alpha above 1
        // counts as 1, so it cannot undo the fading of its parent. Gray is passed on to everything
        // below.
        const DrawState inner{state.transform * child->ToParent(look), state.alpha * std::min(look.alpha, 1.0F),
                              state.grayed || child->grayed_};
        // The margin is for badges and glows that stick out of a row.
        if (clipped_ && !list.IsInClip(inner.transform, {-0.5F * child->size_, 1.5F * child->size_})) continue;
        child->Draw(list, inner);
    }
    if (clipped_) list.PopClip();
}

void Component::Animate(float seconds) {
    if (!transitions_.empty()) {
        const std::int64_t frame = Instance<Time>().Frame();
        // A gap in the frames means that it was away: last animated in 41, it is still there in 42
        // but has appeared anew in 45. Automatic transitions then play again.
        const bool appeared = std::exchange(shownFrame_, frame) + 1 != frame;
        for (const std::unique_ptr<Transition>& transition : transitions_) {
            if (appeared && transition->IsAutomatic()) transition->Play();
        }
    }
    Settle();
    // A page that an appearing transition turns calls handlers, which may take children out or put them in.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object* child = children_[i];
        if (child != nullptr && child->animates_ && child->IsDisplayed()) child->Animate(seconds);
    }
}

// Asks from the last child to the first, as later ones are drawn on top. The point is taken into
// the child's own space: for a child at 100 with scale 2, 140 becomes 20.
Object* Component::HitTest(Vector2 point) {
    Settle();
    if (clipped_ && !Contains(point)) return nullptr;
    for (auto topmost = children_.rbegin(); topmost != children_.rend(); ++topmost) {
        Object* child = *topmost;
        if (!child->IsDisplayed() || !child->touchable_) continue;
        const Transform2D transform = child->ToParent();
        // A child scaled to nothing has no inverse and cannot be hit.
        if (transform.Determinant() == 0) continue;
        if (Object* hit = child->HitTest(transform.Inverse().Apply(point))) return hit;
    }
    return opaque_ || !onClick.IsEmpty() ? Object::HitTest(point) : nullptr;
}

}  // namespace engine::ui
