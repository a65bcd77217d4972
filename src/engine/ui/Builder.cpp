/*
 * Builds a tree of objects from an item's XML. Each component item gets a builder of its own,
 * which first builds the item it extends, then adds controllers, children, attributes and
 * transitions; an instance among the children starts the same process one level deeper.
 * Controllers come before whatever refers to them by name. What the copies of an item have in
 * common, such as page names and split values, is kept in the library under the address of its
 * XML. Errors gain the place of the innermost element they passed through.
 */
#include "engine/ui/Builder.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/ui/ComboBox.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Group.h"
#include "engine/ui/Library.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

/// Items nested deeper than this contain themselves.
constexpr int kDeepestNesting = 32;

// Marks an error that already names its element, so that the outer calls of `Blame` leave it
// alone.
class BlamedError : public Error {
public:
    using Error::Error;
};

Object* MakeBuiltIn(std::string_view tag) {
    if (tag == "image") return Make<Image>();
    if (tag == "text") return Make<TextField>();
    if (tag == "loader") return Make<Loader>();
    if (tag == "group") return Make<Group>();
    if (tag == "component") return Make<Component>();
    if (tag == "graph") return Make<Graph>();
    if (tag == "button") return Make<Button>();
    if (tag == "label") return Make<Label>();
    if (tag == "list") return Make<List>();
    if (tag == "movie") return Make<MovieClip>();
    if (tag == "input") return Make<TextInput>();
    if (tag == "progress") return Make<ProgressBar>();
    if (tag == "slider") return Make<Slider>();
    if (tag == "combo") return Make<ComboBox>();
    // The message has no subject, as `Blame` hands it to the element to complete.
    throw Error("is not an element of a component");
}

/// Attributes apply in passes, so that their order in the XML does not matter.
enum class Pass : std::uint8_t { Style, Plain, Content, Pages };

// A style comes first, so that the element's own attributes override it. `selected` waits for the
// plain ones because a button consults its `mode` when it is selected. Names with a dot, such as
// `c_State.x`, come last, over the plain value of the same attribute.
Pass PassOf(std::string_view name) {
    if (name == "style") return Pass::Style;
    if (name == "count" || name == "selected") return Pass::Content;
    return name == "controller" || name.find('.') != std::string_view::npos ? Pass::Pages : Pass::Plain;
}

// These describe the item in its package, so they are not set on the object when the item's own
// element is applied. On a child's element they are.
bool NamesItem(std::string_view attribute) {
    return attribute == "name" || attribute == "id" || attribute == "export" || attribute == "extends";
}

std::vector<std::string> ReadPageNames(std::string_view pages) {
    // A bare number is a count: "3" gives three pages without names, while "up,down" gives two
    // named ones.
    if (!pages.empty() && pages.find_first_not_of("0123456789") == std::string_view::npos) {
        return std::vector<std::string>(static_cast<std::size_t>(Value(pages).Int()));
    }
    if (pages.empty()) throw Error("needs pages");
    const std::vector<std::string_view> names = Split(pages, ',');
    return {names.begin(), names.end()};
}

// Looks up each reference only for the error, so that a wrong one among the values for several
// pages comes out during the build. Empty values are allowed.
void CheckReferences(const Attribute& attribute) {
    if (!IsReferenceAttribute(attribute.name)) return;
    for (const std::string_view url : Split(attribute.value, '|')) {
        if (!url.empty()) static_cast<void>(Instance<Library>().Get(url));
    }
}

}  // namespace

void Blame(const Element& element, const std::function<void()>& work) {
    try {
        work();
    } catch (const BlamedError&) {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const Error& error) {
        throw BlamedError(element.Describe(error.what()));
    }
}

Object& Builder::Create(const Item& item, int depth) {
    // Pictures and clips have no XML to build from; the object just shows the item's own url.
    if (item.kind != Item::Kind::Component) {
        Object* picture = MakeBuiltIn(item.kind == Item::Kind::Clip ? "movie" : "image");
        picture->item_ = &item;
        picture->SetIcon(item.url);
        return *picture;
    }
    // A class registered for the item takes precedence over the built-in one that its root tag
    // names.
    const Package::Factory factory = Instance<Library>().ClassOf(item);
    Component& component = factory != nullptr ? *factory() : MakeBuiltIn(item.element.tag)->Cast<Component>();
    component.item_ = &item;
    try {
        component.Place();
        Builder builder(component, depth);
        builder.BuildItem(item.element, depth);
        // Only now are all the children there to be bound, and `OnConstructed` can rely on the
        // fields. Followers are counted after it, so that those it adds are included.
        component.BindFields();
        component.OnConstructed();
        builder.NoteFollowers();
    } catch (...) {
        // No parent holds the component yet, so nothing else would dispose of it.
        component.Dispose();
        throw;
    }
    return component;
}

void Builder::BuildItem(const Element& element, int depth) {
    Blame(element, [&] {
        // Extending and nesting both raise the depth, so a cycle through either ends here: depth
        // 32 still builds, 33 fails.
        if (depth > kDeepestNesting) throw Error("contains itself");
        if (const std::string* base = element.Find("extends"))
            BuildItem(Instance<Library>().Get(*base).element, depth + 1);
        // The base has been built into the same root by now, so its controllers can be used here
        // and its attributes are overridden by this element's.
        AddControllers(element);
        AddChildren(element, *root_, false);
        ApplyAll(element, *root_, true);
        AddTransitions(element);
    });
}

void Builder::AddControllers(const Element& parent) {
    for (const Element& element : parent.children) {
        // Controllers at any depth of the XML belong to the root, even those written inside a
        // child.
        AddControllers(element);
        if (element.tag != "controller") continue;
        Blame(element, [&] {
            Library::Shares::Controller& shared = Instance<Library>().SharesOfItems().controllers[&element];
            if (!shared.pageNames) {
                shared.pageNames =
                    std::make_shared<const std::vector<std::string>>(ReadPageNames(element.Get("pages")));
            }
            Controller& controller = root_->AddController(std::string(element.Get("name")), shared.pageNames);
            controller.ReserveFollowers(shared.followers);
            // The pointer is used after all the children are built, which may add entries for
            // other items, so the shared entries must stay where they are in memory.
            followerCounts_.emplace_back(&controller, &shared.followers);
            if (const std::string* page = element.Find("page")) controller.SetPage(controller.PageOf(*page));
        });
    }
}

void Builder::NoteFollowers() const {
    // Only ever grows: after copies with 5 and then 3 followers, the next still reserves 5.
    for (const auto& [controller, most] : followerCounts_) *most = std::max(*most, controller->FollowerCount());
}

void Builder::AddTransitions(const Element& parent) {
    for (const Element& element : parent.children) {
        if (element.tag == "transition") {
            Blame(element, [&] {
                const auto& transition =
                    root_->transitions_.emplace_back(std::make_unique<Transition>(*root_, element));
                if (transition->IsAutomatic()) root_->MarkAnimated();
            });
        } else {
            AddTransitions(element);
        }
    }
}

void Builder::AddChildren(const Element& element, Component& parent, bool lent) {
    // Lets the children's attributes find the controllers of the components around them. An error
    // skips the removal below, but it also ends this builder.
    scope_.push_back(&parent);
    for (const Element& child : element.children) {
        if (child.tag != "controller" && child.tag != "transition")
            Blame(child, [&] { AddChild(child, parent, lent); });
    }
    scope_.pop_back();
}

void Builder::AddChild(const Element& element, Component& parent, bool lent) {
    Object& child =
        element.IsInstance() ? Create(Instance<Library>().Get(element.tag), depth_ + 1) : *MakeBuiltIn(element.tag);
    // Attached before its attributes apply, since some look at the parent: a radio button that is
    // selected unselects its siblings.
    parent.AddChild(&child);
    child.lent_ = lent;
    if (!element.children.empty()) {
        auto* component = child.As<Component>();
        if (component == nullptr) throw Error("cannot hold children");
        // Children written inside an instance come from this item and not from the instance's own,
        // and are marked so. The mark is not passed further down: those inside a lent group are
        // not lent.
        AddChildren(element, *component, element.IsInstance());
    }
    ForgetDefaultPosition(element, child);
    ApplyAll(element, child, false);
}

// An item may place itself by `x` while its instance says `right`; without this, both would hold
// on the one axis. Only the plain names count, not those driven by pages.
void Builder::ForgetDefaultPosition(const Element& element, Object& object) {
    for (const auto& [name, value] : element.attributes) {
        if (name == "x" || name == "right") object.spans_[kHorizontal].ClearPosition();
        if (name == "y" || name == "bottom") object.spans_[kVertical].ClearPosition();
    }
}

void Builder::ApplyAll(const Element& element, Object& object, bool isDefinition) {
    for (const Pass pass : {Pass::Style, Pass::Plain, Pass::Content, Pass::Pages}) {
        for (const Attribute& attribute : element.attributes) {
            if (PassOf(attribute.name) == pass && !(isDefinition && NamesItem(attribute.name)))
                Apply(attribute, object);
        }
    }
}

void Builder::Apply(const Attribute& attribute, Object& object) {
    const std::string_view name = attribute.name;
    const std::string_view value = attribute.value;
    CheckReferences(attribute);
    if (name == "show") {
        for (const std::string_view condition : Split(value, ' ')) ShowOnPages(condition, object);
    } else if (name == "controller") {
        const std::vector<std::string_view> link = Split(value, ':');
        object.LinkTo(GetController(link.front(), object), link.size() > 1 ? link[1] : "");
    } else {
        const std::size_t dot = name.find('.');
        // Without a dot, `npos + 1` wraps to 0 and this is the whole name.
        const std::string_view rest = name.substr(dot + 1);
        // `c_State.x` drives `x` by the controller `c_State`. If no controller has that name, or
        // the rest is `page`, the object gets the full name as an attribute of its own.
        Controller* controller =
            dot == std::string_view::npos || rest == "page" ? nullptr : FindController(name.substr(0, dot), object);
        if (controller != nullptr) {
            DriveAttribute(*controller, attribute, rest, object);
        } else {
            object.Set(name, value);
        }
    }
}

void Builder::ShowOnPages(std::string_view condition, Object& object) {
    const std::vector<std::string_view> pieces = Split(condition, ':');
    if (pieces.size() != 2) throw Error("show takes a controller and pages, as in \"c_State:0,2\"");
    Controller& controller = GetController(pieces[0], object);
    std::vector<int> pages;
    for (const std::string_view page : Split(pieces[1], ',')) pages.push_back(controller.PageOf(page));
    controller.DriveDisplay(object, pages);
}

void Builder::DriveAttribute(Controller& controller, const Attribute& attribute, std::string_view name,
                             Object& object) {
    // Split once for every copy of the item; the views point into its XML, which outlives its objects.
    auto& shared = Instance<Library>().SharesOfItems().pageValues;
    auto found = shared.find(&attribute);
    if (found == shared.end()) {
        found = shared.emplace(&attribute, PageValues{.attribute = name, .values = Split(attribute.value, '|')}).first;
    }
    const PageValues& values = found->second;
    // Fewer values than pages are let through.
    if (std::ssize(values.values) > controller.PageCount())
        throw Error("has more values than {} has pages", controller.Name());
    // The trial leaves the last value set, so it has to come before the controller takes over the
    // attribute.
    for (const std::string_view value : values.values) object.Set(name, value);  // A wrong one is reported now.
    controller.Drive(object, values);
}

// The root's controllers win, then those of the surrounding components from the innermost
// outwards, then the object's own. So `pressed.x` on a button follows that button's state only if
// nothing around it has a controller named `pressed`.
Controller* Builder::FindController(std::string_view name, Object& object) const {
    if (Controller* controller = root_->GetController(name)) return controller;
    for (auto around = scope_.rbegin(); around != scope_.rend(); ++around) {
        if (Controller* controller = (*around)->GetController(name)) return controller;
    }
    const auto* own = object.As<Component>();
    return own == nullptr ? nullptr : own->GetController(name);
}

Controller& Builder::GetController(std::string_view name, Object& object) const {
    Controller* controller = FindController(name, object);
    if (controller == nullptr) throw Error("knows no controller \"{}\"", name);
    return *controller;
}

}  // namespace engine::ui
