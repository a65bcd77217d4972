/*
 * Holds a text with its format and lays it out only when something asks for the result. Two caches
 * serve this: the layout at the field's own size, and the extent measured for placing it. Changes
 * that can alter the extent go through Invalidate, which drops both; a new text colour drops just
 * the layout.
 */
#include "engine/ui/TextField.h"

#include <utility>

#include "engine/core/Instance.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Value.h"

namespace engine::ui {

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void TextField::SetFormat(TextFormat format) {
    format_ = std::move(format);
    Invalidate();
}

void TextField::SetColor(Color color) {
    if (color == format_.color) return;
    format_.color = color;
    // Each glyph carries its colour, so the layout is stale, while the measured extent still
    // holds.
    laidOut_ = false;
}

float TextField::DrawnFontSize() const {
    return GetLayout().fontSize;
}

void TextField::Invalidate() {
    laidOut_ = false;
    measured_.reset();
    // A page often hides the text that is set with the others: it is measured when it shows.
    if (HasNaturalLength(kHorizontal) || HasNaturalLength(kVertical)) PlaceWhenDisplayed();
}

bool TextField::SetAttribute(std::string_view name, const Value& value) {
    // Colours leave the size as it is, so nothing is placed again: pages of a controller often switch them.
    if (name == "color") {
        SetColor(value.ToColor());
        return true;
    }
    if (name == "outlineColor") {
        // DrawLayout passes this colour along at each draw and no glyph stores it, so both caches
        // stay valid.
        format_.outlineColor = value.ToColor();
        return true;
    }
    if (name == "text")
        SetText(value.Text());
    else if (name == "fontSize")
        format_.size = value.Float();
    else if (name == "outline")
        format_.outline = value.Float();
    else if (name == "leading")
        format_.lineSpacing = value.Float();
    else if (name == "spacing")
        format_.letterSpacing = value.Float();
    else if (name == "align")
        format_.align = ParseAlign(kHorizontal, value);
    else if (name == "valign")
        format_.verticalAlign = ParseAlign(kVertical, value);
    else if (name == "bold")
        format_.bold = value.Bool();
    else if (name == "wrap")
        format_.wrap = value.Bool();
    else
        return Object::SetAttribute(name, value);
    Invalidate();
    return true;
}

float TextField::NaturalLength(Axis axis, Vector2 room) const {
    // A wrapping text takes the width it is offered; only its height follows from the text.
    if (axis == kHorizontal && format_.wrap) return room.x;
    if (text_.empty()) return axis == kHorizontal ? 0 : format_.size;
    const float width = format_.wrap ? room.x : TextLayout::kUnbounded;
    // The font is compared by address, because the theme may register another font under the same
    // name. Text and format need no comparison, since their changes reset the measure.
    const Font* font = &Instance<Theme>().GetFont(format_.font);
    if (!measured_ || measured_->width != width || measured_->font != font) {
        measured_ = Measure{width, font, TextLayout::ExtentOf(text_, format_, {width, TextLayout::kUnbounded})};
    }
    // Rounded up so that a box made from this length holds the text without shrinking it: 41.2
    // becomes 42.
    return std::ceil(measured_->extent[axis]);
}

void TextField::OnResized() {
    // The measure stays, as it depends on the room offered and not on the field's own size.
    laidOut_ = false;
}

const TextLayout& TextField::GetLayout() const {
    // Lays out at most once between changes. The layout is rewritten in place, so a reference from
    // an earlier call shows the new content.
    if (!std::exchange(laidOut_, true)) TextLayout::Into(text_, format_, Size(), layout_);
    return layout_;
}

void TextField::Draw(DrawList& list, const DrawState& state) const {
    if (!text_.empty()) DrawLayout(list, state, GetLayout());
}

void TextField::DrawLayout(DrawList& list, const DrawState& state, const TextLayout& layout) const {
    // At a drawn size of 26 this adds a weight of 0.52, and it shrinks along with the text.
    constexpr float kBoldWeight = 0.02F;  // In ems.
    list.AddText(state.transform, Instance<Theme>().GetFont(format_.font), layout.glyphs,
                 {layout.fontSize, format_.outline, format_.outlineColor, state.alpha, state.grayed,
                  format_.bold ? kBoldWeight * layout.fontSize : 0},
                 &composed_);
}

Object* TextField::HitTest(Vector2 point) {
    // A text that neither clicks nor drags lets the touch through to whatever lies behind it.
    return onClick.IsEmpty() && !IsDraggable() ? nullptr : Object::HitTest(point);
}

}  // namespace engine::ui
