/*
 * Edits a text at a caret. The stage hands events to Receive, which keeps unfinished input as the
 * composition, and sends typed text and deletions through Edit, the one place that raises
 * onChanged. Caret and counts are in characters, not bytes, so the UTF-8 text is decoded before an
 * edit and encoded after it.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/platform/Input.h"
#include "engine/ui/Stage.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

constexpr float kPromptAlpha = 0.45F;
constexpr float kStrokeWidth = 2;

// An index past the last glyph means the end of the text, which is also where the caret of an
// empty text stands.
Vector2 PenAt(const TextLayout& layout, std::size_t index) {
    return index < layout.glyphs.size() ? layout.glyphs[index].Pen : layout.end;
}

}  // namespace

TextInput::TextInput() {
    TextFormat plain;
    // With markup on, a typed colour tag would vanish from the glyphs, and caret positions would
    // no longer match glyph indices.
    plain.markup = false;
    SetFormat(plain);
    MarkAnimated();
}

void TextInput::SetText(std::string_view text) {
    TextField::SetText(text);
    // Set even when the text is unchanged and the base class returns early, so the caret still
    // jumps to the end.
    caret_ = DecodeUtf8(text).size();
    composition_.clear();
}

bool TextInput::HasFocus() const {
    return Instance<Stage>().Focus() == this;
}

bool TextInput::SetAttribute(std::string_view name, const Value& value) {
    if (name == "prompt")
        prompt_ = value.Text();
    else if (name == "maxLength")
        SetMaxLength(value.Int());
    else
        return TextField::SetAttribute(name, value);
    return true;
}

void TextInput::Draw(DrawList& list, const DrawState& state) const {
    if (!HasFocus()) {
        const DrawState faint{state.transform, state.alpha * kPromptAlpha, state.grayed};
        if (Text().empty()) DrawLayout(list, faint, TextLayout::Of(prompt_, Format(), Size()));
        TextField::Draw(list, state);
        return;
    }
    // The composition is inserted into a temporary copy only; Text() stays as it was until the
    // input method delivers a Text event.
    const std::u32string composing = DecodeUtf8(composition_);
    const TextLayout layout =
        TextLayout::Of(EncodeUtf8(DecodeUtf8(Text()).insert(caret_, composing)), Format(), Size());
    DrawLayout(list, state, layout);

    const Paint ink{GetColor() * Color{1, 1, 1, state.alpha}};
    const Vector2 belowBaseline{0, layout.fontSize / 6};
    const Vector2 caret = PenAt(layout, caret_ + composing.size()) + belowBaseline;
    // Underlines the unfinished text from the caret to where the composition ends.
    if (!composing.empty()) {
        list.AddRect(state.transform, {PenAt(layout, caret_) + belowBaseline, caret + Vector2{0, kStrokeWidth}}, ink);
    }
    // The caret shows during the first half of each second. Input resets the time to 0, so it is
    // visible at once after a key or a tap.
    if (std::fmod(blink_, 1.0F) < 0.5F) {
        list.AddRect(state.transform, {caret - Vector2{0, layout.fontSize}, caret + Vector2{kStrokeWidth, 0}}, ink);
    }
}

void TextInput::OnPressed(Vector2 point) {
    const TextLayout layout = TextLayout::Of(Text(), Format(), Size());
    const float x = StageToLocal(point).x;
    // The caret passes a character once the tap is beyond its middle: with pens at 0 and 10, a tap
    // at 4 leaves it before the character and one at 6 puts it after.
    caret_ = 0;
    while (caret_ < layout.glyphs.size() && x > (PenAt(layout, caret_).x + PenAt(layout, caret_ + 1).x) / 2) ++caret_;
    blink_ = 0;
    Instance<Stage>().SetFocus(this);
}

// Keys are ignored while a composition is open. Finished text clears the composition, because Edit
// goes through SetText.
void TextInput::Receive(const InputEvent& event) {
    blink_ = 0;
    if (event.type == InputEvent::Type::Composition) {
        composition_ = event.text;
    } else if (event.type == InputEvent::Type::Text) {
        Edit(caret_, 0, DecodeUtf8(event.text));
    } else if (event.type == InputEvent::Type::KeyDown && composition_.empty()) {
        HandleKey(event.key);
    }
}

void TextInput::HandleKey(Key key) {
    // The checks against 0 and this length keep the caret inside the text; without the first, the
    // unsigned caret would wrap around.
    const std::size_t length = DecodeUtf8(Text()).size();
    if (key == Key::Backspace && caret_ > 0)
        Edit(caret_ - 1, 1, {});
    else if (key == Key::Delete && caret_ < length)
        Edit(caret_, 1, {});
    else if (key == Key::Left && caret_ > 0)
        --caret_;
    else if (key == Key::Right && caret_ < length)
        ++caret_;
    else if (key == Key::Home)
        caret_ = 0;
    else if (key == Key::End)
        caret_ = length;
    else if (key == Key::Enter)
        Instance<Stage>().SetFocus(nullptr);
}

void TextInput::Edit(std::size_t at, std::size_t count, std::u32string typed) {
    std::u32string characters = DecodeUtf8(Text()).erase(at, count);
    // Drops control characters such as line breaks and tabs.
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    // With a limit of 10 and 8 characters left, 5 typed ones are cut to 2. The inner minimum makes
    // the room 0, not a huge unsigned number, when SetText has already exceeded the limit.
    if (maxLength_ > 0) typed = typed.substr(0, maxLength_ - std::min(maxLength_, characters.size()));
    SetText(EncodeUtf8(characters.insert(at, typed)));
    // Must follow SetText, which moves the caret to the end.
    caret_ = at + typed.size();
    if (count > 0 || !typed.empty()) Raise(onChanged, *this);
}

}  // namespace engine::ui
