/*
 * Reads alignments and lengths from attribute text, and does the small sums behind an object's
 * place along one axis.
 */
#include "engine/ui/Span.h"

#include <algorithm>

#include "engine/ui/Value.h"

namespace engine::ui {

Align ParseAlign(Axis axis, const Value& value) {
    return axis == kHorizontal ? value.OneOf<Align>({"left", "center", "right"})
                               : value.OneOf<Align>({"top", "middle", "bottom"});
}

// "50%-8" splits into "50" and "-8", which gives a fraction of 0.5 and an offset of -8; "16" has
// no percent sign and is all offset.
Length Length::Parse(const Value& value) {
    const std::vector<Value> pieces = value.Split('%');
    if (pieces.size() != 2) return {value.Float(), 0};
    return {pieces[1].Raw().empty() ? 0 : pieces[1].Float(), pieces[0].Float() / 100};
}

float Span::Room(float parent) const {
    return std::max(0.0F, parent - start.value_or(Length{}).In(parent) - end.value_or(Length{}).In(parent));
}

void Span::ClearPosition() {
    start = end = center = std::nullopt;
}

void Span::SetSize(Length length) {
    if (IsStretched()) end.reset();
    size = length;
}

}  // namespace engine::ui
