/*
 * Turns a string with optional colour tags into placed glyphs. ReadLetters resolves tags and
 * advances once; Lay then breaks the lines at one font size after another until the box holds
 * them, and places the characters. Advances are kept in ems, so a smaller size needs no second
 * reading. The working vectors are shared by all layouts on a thread, and each call overwrites
 * them.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instance.h"
#include "engine/render/Font.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// In ems. Lines are boxed by the ink of the script, not by the font's generous line height, so that a text sits in the
// optical middle of its box.
constexpr float kLineHeight = 1.15F;
constexpr float kBaseline = 0.92F;

// A text of size 26 is tried at 26, 24.7, 23.465 and so on. The first size at or below the
// smallest is taken whether it fits or not, so the result may lie slightly under 8.
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestSize = 8;
// Keeps small rounding differences from wrapping or shrinking a text that was measured to fit.
constexpr float kTolerance = 0.5F;

struct Letter {
    char32_t character = 0;
    Color color{1};
    float advance = 0;  ///< In ems.
};

// A range of letters, `end` excluded, with its width at the size being tried.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Obeys the colour tag at the start of `text` and returns its length; 0 when there is none.
std::size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "[color=";
    constexpr std::string_view kClose = "[/color]";
    // The lowest colour is the format's own and stays, so a closing tag without an opening one is
    // drawn as plain text.
    if (text.starts_with(kClose) && colors.size() > 1) {
        colors.pop_back();
        return kClose.size();
    }
    const std::size_t end = text.find(']');
    if (!text.starts_with(kOpen) || end == std::string_view::npos) return 0;
    // For "[color=#ff0000]" the bracket is at 14, so the seven characters from 7 on are looked up
    // and 15 is returned.
    const std::optional<Color> color = Instance<Theme>().FindColor(text.substr(kOpen.size(), end - kOpen.size()));
    // A tag whose colour is unknown stays visible as text.
    if (!color) return 0;
    colors.push_back(*color);
    return end + 1;
}

void ReadLetters(std::string_view text, const TextFormat& format, std::vector<Letter>& letters,
                 std::vector<Color>& colors) {
    const Font& font = Instance<Theme>().GetFont(format.font);
    letters.clear();
    colors.assign(1, format.color);
    while (!text.empty()) {
        std::size_t length = format.markup ? ReadTag(text, colors) : 0;
        if (length == 0) {
            // Searching from 1 steps over a bracket that turned out to be no tag, so each round
            // consumes at least one character.
            length = std::min(text.find('[', 1), text.size());
            for (std::size_t at = 0; at < length;) {
                const char32_t character = DecodeNext(text.substr(0, length), at);
                // Dropping the carriage return makes "\r\n" count as a single line break.
                if (character != U'\r') letters.push_back({character, colors.back(), font.Advance(character, 1)});
            }
        }
        text.remove_prefix(length);
    }
}

/// Chinese may break between any two characters, but not before closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    constexpr std::u32string_view kClosing = U"，。、；：！？）》」』";
    // A break falls before a space, not after it; BreakLines then skips that space.
    if (after == U' ') return true;
    return (before == U'-' || before >= kFirstIdeographic || after >= kFirstIdeographic) && before != U' ' &&
           kClosing.find(after) == std::u32string_view::npos;
}

/// The longest line from `begin` that fits `width`.
Line NextLine(const std::vector<Letter>& letters, std::size_t begin, const TextFormat& format, float size,
              float width) {
    Line line{begin, begin, 0};
    std::optional<Line> atBreak;
    for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        const bool first = line.end == begin;
        // Noted before the letter is added, so the remembered line ends just in front of it.
        if (!first && MayBreakBetween(letters[line.end - 1].character, letter.character)) atBreak = line;
        const float longer = line.width + letter.advance * size + (first ? 0 : format.letterSpacing);
        // Without a break point the word itself is cut. The first letter is exempt: a box narrower
        // than one character still gets one per line, and BreakLines moves on.
        if (format.wrap && !first && longer > width + kTolerance) return atBreak.value_or(line);
        line.width = longer;
    }
    return line;
}

void BreakLines(const std::vector<Letter>& letters, const TextFormat& format, float size, float width,
                std::vector<Line>& lines) {
    // Even an empty text yields one line, which Extent relies on when it takes the maximum.
    lines.assign(1, NextLine(letters, 0, format, size, width));
    while (lines.back().end < letters.size()) {
        const std::size_t end = lines.back().end;
        // "ab cd" broken at 2 continues at 3. A line break at the very end leaves an empty last
        // line, which adds to the height.
        const bool swallowed = letters[end].character == U'\n' || letters[end].character == U' ';
        lines.push_back(NextLine(letters, swallowed ? end + 1 : end, format, size, width));
    }
}

// Two lines at size 26 with a spacing of 4 are 2 * 29.9 + 4 = 63.8 high.
Vector2 Extent(const std::vector<Line>& lines, const TextFormat& format, float size) {
    const auto count = static_cast<float>(lines.size());
    return {std::ranges::max(lines, {}, &Line::width).width,
            count * size * kLineHeight + (count - 1) * format.lineSpacing};
}

float Offset(Align align, float room, float length) {
    // In an unbounded room the sum would give infinity, or for Start infinity times zero, which is
    // not a number. A text longer than its room gets a negative offset when centred and overhangs
    // both sides.
    return std::isinf(room) ? 0 : AlignedOffset(align, room - length);
}

/// What a layout works in. It keeps its storage from text to text, so that laying out a short one allocates nothing.
struct Scratch {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    std::vector<Line> lines;
};

/// Breaks and shrinks the text until it fits, leaving its letters and lines in `scratch`; places the characters only
/// into a `layout` that wants them.
void Lay(std::string_view text, const TextFormat& format, Vector2 box, TextLayout& layout, bool placeCharacters) {
    thread_local Scratch scratch;
    const std::vector<Letter>& letters = scratch.letters;
    std::vector<Line>& lines = scratch.lines;
    ReadLetters(text, format, scratch.letters, scratch.colors);
    // Clearing keeps the capacity, so a reused layout seldom allocates.
    layout.glyphs.clear();
    layout.end = {0, 0};
    for (layout.fontSize = format.size;; layout.fontSize *= kShrinkStep) {
        BreakLines(letters, format, layout.fontSize, box.x, lines);
        layout.extent = Extent(lines, format, layout.fontSize);
        // Leaves out the extra 0.15 em of one line: a single line at size 26 has an extent of 29.9
        // but fits a box 26 high.
        const float inkHeight = layout.extent.y - (kLineHeight - 1) * layout.fontSize;
        const bool fits = layout.extent.x <= box.x + kTolerance && inkHeight <= box.y + kTolerance;
        if (fits || layout.fontSize <= kSmallestSize) break;
    }
    if (!placeCharacters) return;

    const float size = layout.fontSize;
    const Align vertical = format.verticalAlign.value_or(format.wrap ? Align::Start : Align::Center);
    float baseline = Offset(vertical, box.y, layout.extent.y) + kBaseline * size;
    layout.glyphs.reserve(letters.size());
    for (const Line& line : lines) {
        // `end` serves as the pen while the line is placed, so after the last line it is where a
        // caret at the end belongs, also for an empty text.
        layout.end = {Offset(format.align, box.x, line.width), baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({letters[i].character, layout.end, letters[i].color});
            layout.end.x += letters[i].advance * size + format.letterSpacing;
        }
        baseline += size * kLineHeight + format.lineSpacing;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format, Vector2 box) {
    TextLayout layout;
    Into(text, format, box, layout);
    return layout;
}

void TextLayout::Into(std::string_view text, const TextFormat& format, Vector2 box, TextLayout& layout) {
    Lay(text, format, box, layout, true);
}

Vector2 TextLayout::ExtentOf(std::string_view text, const TextFormat& format, Vector2 box) {
    TextLayout layout;
    Lay(text, format, box, layout, false);
    return layout.extent;
}

}  // namespace engine::ui
