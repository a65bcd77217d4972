#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {
class Object;
}

/// What a player can see and reach on the stage. Points and rectangles are screen pixels.
namespace drive {

using engine::ui::Object;

/// Every object on show, each before its children. What a list has scrolled out of its box is not on show.
[[nodiscard]] std::vector<Object*> ShownObjects();

/// The shown objects that a path names. Each step is a child's index, or the name of an object, or of its package item,
/// at any depth below the step before.
[[nodiscard]] std::vector<Object*> FindShown(std::string_view path);

/// The names from the stage down to a shown object. The cells of one list have one path.
[[nodiscard]] std::string PathOf(Object& object);

/// Whether neither the object nor any of its parents lets taps through.
[[nodiscard]] bool TakesTaps(const Object& object);
/// A point at which a tap lands on the object, if there is one; the middle when that will do.
[[nodiscard]] std::optional<engine::Vector2> TapPoint(Object& object);
/// On the first object of these paths that a finger can reach.
[[nodiscard]] std::optional<engine::Vector2> FirstTapPoint(const std::vector<std::string>& paths);
/// Why a shown object has no tap point.
[[nodiscard]] std::string WhyOutOfReach(Object& object);

/// The object's text as it reads: no colour tags, and "\n" for a line break.
[[nodiscard]] std::string PlainText(const Object& object);
/// The shown objects that have a name, an index or a text, as an indented list.
[[nodiscard]] std::string DescribeStage();

}  // namespace drive
