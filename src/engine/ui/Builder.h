#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {

class Component;
class Controller;
class Object;
struct Attribute;
struct Element;
struct Item;

/// Runs `work`; an `Error` from it is thrown again with the element's file and line, unless it has those already.
void Blame(const Element& element, const std::function<void()>& work);

/// Makes objects from the XML of package items.
class Builder {
public:
    static Object& Create(const Item& item) { return Create(item, 0); }

private:
    Builder(Component& root, int depth) : root_(&root), scope_{&root}, depth_(depth) {}

    static Object& Create(const Item& item, int depth);
    void BuildItem(const Element& element, int depth);
    void AddControllers(const Element& parent);
    void AddTransitions(const Element& parent);
    void AddChildren(const Element& element, Component& parent, bool lent);
    void AddChild(const Element& element, Component& parent, bool lent);
    void ApplyAll(const Element& element, Object& object, bool isDefinition);
    void Apply(const Attribute& attribute, Object& object);
    void ShowOnPages(std::string_view condition, Object& object);
    static void DriveAttribute(Controller& controller, const Attribute& attribute, std::string_view name,
                               Object& object);
    /// Notes how many followers each controller of the item has, so that the next copy makes room for them at once.
    void NoteFollowers() const;
    static void ForgetDefaultPosition(const Element& element, Object& object);
    [[nodiscard]] Controller* FindController(std::string_view name, Object& object) const;
    [[nodiscard]] Controller& GetController(std::string_view name, Object& object) const;

    Component* root_;
    std::vector<Component*> scope_;  ///< The components around what is being built, the innermost last.
    int depth_;
    /// The root's controllers, with what the copies of the item share of them.
    std::vector<std::pair<Controller*, std::size_t*>> followerCounts_;
};

}  // namespace engine::ui
