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

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestSize = 8;
constexpr float kTolerance = 0.5F;

struct Letter {
    char32_t character = 0;
    Color color{1};
    float advance = 0;  ///< In ems.
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Obeys the colour tag at the start of `text` and returns its length; 0 when there is none.
std::size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "[color=";
    constexpr std::string_view kClose = "[/color]";
    if (text.starts_with(kClose) && colors.size() > 1) {
        colors.pop_back();
        return kClose.size();
    }
    const std::size_t end = text.find(']');
    if (!text.starts_with(kOpen) || end == std::string_view::npos) return 0;
    const std::optional<Color> color = Instance<Theme>().FindColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return 0;
    colors.push_back(*color);
    return end + 1;
}

std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format) {
    const Font& font = Instance<Theme>().GetFont(format.font);
    std::vector<Letter> letters;
    std::vector<Color> colors{format.color};
    while (!text.empty()) {
        std::size_t length = format.markup ? ReadTag(text, colors) : 0;
        if (length == 0) {
            length = std::min(text.find('[', 1), text.size());
            for (const char32_t character : DecodeUtf8(text.substr(0, length))) {
                if (character != U'\r') letters.push_back({character, colors.back(), font.Advance(character, 1)});
            }
        }
        text.remove_prefix(length);
    }
    return letters;
}

/// Chinese may break between any two characters, but not before closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    constexpr std::u32string_view kClosing = U"，。、；：！？）》」』";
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
        if (!first && MayBreakBetween(letters[line.end - 1].character, letter.character)) atBreak = line;
        const float longer = line.width + letter.advance * size + (first ? 0 : format.letterSpacing);
        if (format.wrap && !first && longer > width + kTolerance) return atBreak.value_or(line);
        line.width = longer;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, const TextFormat& format, float size, float width) {
    std::vector<Line> lines{NextLine(letters, 0, format, size, width)};
    while (lines.back().end < letters.size()) {
        const std::size_t end = lines.back().end;
        const bool swallowed = letters[end].character == U'\n' || letters[end].character == U' ';
        lines.push_back(NextLine(letters, swallowed ? end + 1 : end, format, size, width));
    }
    return lines;
}

Vector2 Extent(const std::vector<Line>& lines, const TextFormat& format, float size) {
    const auto count = static_cast<float>(lines.size());
    return {std::ranges::max(lines, {}, &Line::width).width,
            count * size * kLineHeight + (count - 1) * format.lineSpacing};
}

float Offset(Align align, float room, float length) {
    return std::isinf(room) ? 0 : AlignedOffset(align, room - length);
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format, Vector2 box) {
    const std::vector<Letter> letters = ReadLetters(text, format);
    TextLayout layout;
    std::vector<Line> lines;
    for (layout.fontSize = format.size;; layout.fontSize *= kShrinkStep) {
        lines = BreakLines(letters, format, layout.fontSize, box.x);
        layout.extent = Extent(lines, format, layout.fontSize);
        const float inkHeight = layout.extent.y - (kLineHeight - 1) * layout.fontSize;
        const bool fits = layout.extent.x <= box.x + kTolerance && inkHeight <= box.y + kTolerance;
        if (fits || layout.fontSize <= kSmallestSize) break;
    }

    const float size = layout.fontSize;
    const Align vertical = format.verticalAlign.value_or(format.wrap ? Align::Start : Align::Center);
    float baseline = Offset(vertical, box.y, layout.extent.y) + kBaseline * size;
    for (const Line& line : lines) {
        layout.end = {Offset(format.align, box.x, line.width), baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({letters[i].character, layout.end, letters[i].color});
            layout.end.x += letters[i].advance * size + format.letterSpacing;
        }
        baseline += size * kLineHeight + format.lineSpacing;
    }
    return layout;
}

}  // namespace engine::ui
