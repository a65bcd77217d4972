/*
 * Reads the live UI stage to find objects by path, to pick screen points where a tap reaches them,
 * and to put what is on show into words. The walks down the tree all go through ShownChildren,
 * which drops what is hidden or scrolled out of a list, so searching and describing agree on what
 * is there. Geometry stays in stage units until the end, when PixelsPerUnit turns a result into
 * screen pixels. Nothing is kept between calls: the object pointers are borrowed from the stage as
 * it stands, so look again once the tree may have changed.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <array>

#include "drive/Arguments.h"
#include "engine/core/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Library.h"
#include "engine/ui/List.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stage.h"
#include "engine/ui/TextField.h"

namespace drive {

using engine::Rect;
using engine::Vector2;
using namespace engine::ui;

namespace {

/// Where to try an object along each side, the middle first.
constexpr std::array kProbes{0.5F, 0.25F, 0.75F, 0.05F, 0.95F};

Stage& TheStage() {
    return engine::Instance<Stage>();
}

/// The part of the object's box that lies on the stage and inside the lists around it.
Rect VisibleRect(const Object& object) {
    Rect rect = object.StageRect().Intersection(TheStage().StageRect());
    // Lists can be nested, so the walk goes up to the root and each list on the way cuts the box
    // further.
    for (Component* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        if (parent->As<List>() != nullptr) rect = rect.Intersection(parent->StageRect());
    }
    return rect;
}

std::vector<Object*> ShownChildren(Object& object) {
    const auto* component = object.As<Component>();
    if (component == nullptr) return {};
    const bool isList = object.As<List>() != nullptr;
    std::vector<Object*> children = component->Children();
    std::erase_if(children, [&](const Object* child) {
        // Only the direct children of a list are held against its box. Elsewhere a displayed child
        // stays in even if none of it is visible, which is why TapPoint and WhyOutOfReach test the
        // box again.
        return !child->IsDisplayed() || (isList && VisibleRect(*child).IsEmpty());
    });
    return children;
}

void CollectBelow(Object& object, std::vector<Object*>& found) {
    for (Object* child : ShownChildren(object)) {
        found.push_back(child);
        CollectBelow(*child, found);
    }
}

std::string_view ItemName(Object& object) {
    if (object.As<Component>() == nullptr || object.ItemUrl().empty()) return {};
    const Item* item = engine::Instance<Library>().Find(object.ItemUrl());
    if (item == nullptr) return {};  // Its package was removed.
    const std::string_view url = item->nameUrl;
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole URL is returned;
    // "a/b" gives "b".
    return url.substr(url.rfind('/') + 1);
}

std::vector<Object*> TakeStep(Object& from, std::string_view step) {
    std::vector<Object*> found;
    // Digits alone make an index, so an object whose name is a number cannot be found by that
    // name.
    if (step.find_first_not_of("0123456789") == std::string_view::npos) {
        const int index = ParseNumber<int>(step);
        found = ShownChildren(from);
        // The parent is asked for the index, because positions in `found` shift when siblings are
        // hidden: if child 0 is hidden, child 1 stands first here but still answers to step 1.
        std::erase_if(found, [&](const Object* child) { return child->Parent()->IndexOf(child) != index; });
    } else {
        CollectBelow(from, found);
        std::erase_if(found, [&](Object* object) { return object->Name() != step && ItemName(*object) != step; });
    }
    return found;
}

bool LandsOn(Object& object, const Object* hit) {
    if (hit == nullptr) return false;
    // A text lets taps through: tapping it means tapping what it is written on.
    const bool isCaption = object.As<TextField>() != nullptr && object.onClick.IsEmpty();
    // A hit on something inside the object counts as well, such as the picture within a button. A
    // text with a click handler of its own must be hit itself.
    return hit->IsInside(isCaption ? *object.Parent() : object);
}

std::string Flags(Object& object) {
    std::string flags;
    if (object.IsGrayed()) flags += object.IsTouchable() ? " greyed" : " disabled";
    if (object.Alpha() <= 0) flags += " transparent";
    if (const auto* button = object.As<Button>()) {
        if (button->IsSelected()) flags += " selected";
        // TapPoint finds nothing on a disabled button either, so TakesTaps is asked first to keep
        // the two cases apart.
        if (TakesTaps(object) && !TapPoint(object)) flags += " covered";
    }
    return flags;
}

std::string Heading(Object& object) {
    std::string heading = object.Name();
    // A cell goes by its index, which also works as a path step; with its item's name the heading
    // reads like "3 <Cell>".
    if (object.Parent()->As<List>() != nullptr) heading = std::to_string(object.Parent()->IndexOf(&object));
    if (!ItemName(object).empty()) heading += fmt::format("{}<{}>", heading.empty() ? "" : " ", ItemName(object));
    return heading;
}

void DescribeBelow(Object& parent, std::size_t depth, std::string& lines) {
    for (Object* object : ShownChildren(parent)) {
        // A label's own line tells of these two.
        if (parent.As<Label>() != nullptr && (object->Name() == "title" || object->Name() == "face")) continue;
        const std::string heading = Heading(*object);
        const std::string text = PlainText(*object);
        const bool isListed = !heading.empty() || !text.empty();
        if (isListed) {
            const Rect rect = object->StageRect();
            const float scale = TheStage().PixelsPerUnit();
            lines += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}\n", "", 2 * depth,
                                 heading.empty() ? "-" : heading, rect.x * scale, rect.y * scale, rect.width * scale,
                                 rect.height * scale, text.empty() ? "" : " \"" + text + '"', Flags(*object));
        }
        // An object without a line of its own adds no indent, so its children line up where it
        // would have stood.
        DescribeBelow(*object, isListed ? depth + 1 : depth, lines);
    }
}

}  // namespace

std::vector<Object*> ShownObjects() {
    std::vector<Object*> objects;
    CollectBelow(TheStage(), objects);
    return objects;
}

std::vector<Object*> FindShown(std::string_view path) {
    std::vector<Object*> found{&TheStage()};
    for (const std::string_view step : Split(path, '/')) {
        std::vector<Object*> next;
        // A step can match several objects, and the next one is tried below each. Where matches
        // lie inside one another, the same object can turn up more than once.
        for (Object* from : found) std::ranges::copy(TakeStep(*from, step), std::back_inserter(next));
        found = std::move(next);
    }
    return found;
}

std::string PathOf(Object& object) {
    std::string path;
    // The walk stops only at the stage, so the object must be on it. Nameless parents are left
    // out, which FindShown allows because a name matches at any depth.
    for (Object* step = &object; step != &TheStage(); step = step->Parent()) {
        const std::string_view name = step->Name().empty() ? ItemName(*step) : step->Name();
        if (!name.empty()) path = fmt::format("{}{}{}", name, path.empty() ? "" : "/", path);
    }
    return path;
}

bool TakesTaps(const Object& object) {
    return object.IsTouchable() && (object.Parent() == nullptr || TakesTaps(*object.Parent()));
}

std::optional<Vector2> TapPoint(Object& object) {
    const Rect rect = VisibleRect(object);
    if (rect.IsEmpty() || !TakesTaps(object)) return std::nullopt;
    // Up to 25 points are tried, row by row from the middle. For a box at 10,20 of 100x40 the
    // first is 60,40 and the next 35,40, in stage units, as ObjectAt takes them.
    for (const float down : kProbes) {
        for (const float across : kProbes) {
            const Vector2 point(rect.x + across * rect.width, rect.y + down * rect.height);
            if (LandsOn(object, TheStage().ObjectAt(point))) return point * TheStage().PixelsPerUnit();
        }
    }
    return std::nullopt;
}

std::optional<Vector2> FirstTapPoint(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        for (Object* object : FindShown(path)) {
            if (const auto point = TapPoint(*object)) return point;
        }
    }
    return std::nullopt;
}

std::string WhyOutOfReach(Object& object) {
    if (!TakesTaps(object)) return "is disabled";
    const Rect rect = VisibleRect(object);
    if (rect.IsEmpty()) return "is off the screen";
    Object* cover = TheStage().ObjectAt(rect.Center());
    // TapPoint has already failed at this centre. If the hit is nothing, or a parent of the
    // object, then nothing lies on top and the object itself lets the tap through.
    if (cover == nullptr || object.IsInside(*cover)) return "takes no taps";
    return "is covered by " + PathOf(*cover);
}

std::string PlainText(const Object& object) {
    if (const auto* slider = dynamic_cast<const engine::ui::Slider*>(&object)) {
        return fmt::format("{:.0f}%", slider->Fraction() * 100);
    }
    const auto* field = dynamic_cast<const engine::ui::TextField*>(&object);
    const bool hasMarkup = field == nullptr || field->Format().markup;
    const std::string marked = object.Text();
    std::string text;
    for (std::string_view rest = marked; !rest.empty();) {
        const bool isTag = hasMarkup && (rest.starts_with("[color=") || rest.starts_with("[/color]"));
        const std::size_t tagEnd = isTag ? rest.find(']') : std::string_view::npos;
        // A tag is skipped whole, so "[color=#fff]Hi[/color]" reads "Hi". One that lacks its
        // closing bracket is kept as text, character by character.
        if (tagEnd == std::string_view::npos) text += rest.front() == '\n' ? "\\n" : rest.substr(0, 1);
        rest.remove_prefix(tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
    }
    return text;
}

std::string DescribeStage() {
    std::string lines;
    DescribeBelow(TheStage(), 0, lines);
    return lines;
}

}  // namespace drive
