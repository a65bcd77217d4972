#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// The address of the game's typeface in the package.
inline constexpr const char* kDefaultFontAddress = "Assets/AssetBundles/Fonts/Default.ttf";

/// A typeface. Its measures are proportional to `size` (the em, in any unit) and need no GL context, so a text is laid
/// out alike at every window size; `DrawList::AddText` rasterises it at the true pixel size.
class Font {
public:
    /// One character as white pixels with coverage in alpha.
    struct Glyph {
        std::shared_ptr<Texture> Picture;  ///< Null for a blank.
        int Left = 0;                      ///< Pixels from the pen to the picture's left edge.
        int Top = 0;                       ///< Pixels from the baseline up to the picture's top edge.
    };

    /// Takes a TrueType file's bytes; throws `Error` when they are not a font.
    explicit Font(std::string file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// From the top of a line down to its baseline.
    [[nodiscard]] float Ascent(float size) const;
    /// From one baseline to the next.
    [[nodiscard]] float LineHeight(float size) const;
    /// How far the pen moves after the character.
    [[nodiscard]] float Advance(char32_t character, float size) const;
    [[nodiscard]] bool Has(char32_t character) const;

    /// The character at `pixelSize`, grown by `outline` pixels on every side. Cached; valid until the next call.
    [[nodiscard]] const Glyph& Rasterize(char32_t character, int pixelSize, float outline = 0) const;

    /// One character of a line that is composed into one picture.
    struct Placed {
        char32_t Character = 0;
        glm::ivec2 Pen{0, 0};  ///< Pixels from the first character's pen.
        Color Tint{1, 1, 1, 1};

        bool operator==(const Placed&) const = default;
    };
    /// How a line is composed: each character grown by `grown` pixels and tinted, over all of them grown by `outline`
    /// pixels more in `outlineColor`.
    struct Look {
        int PixelSize = 0;
        float Grown = 0;
        float Outline = 0;
        Color OutlineColor{0, 0, 0, 1};

        bool operator==(const Look&) const = default;
    };
    /// The line as one coloured picture, exactly as its outlines and then its characters would cover one another;
    /// `Left` and `Top` count from the first pen. Cached, for the many floating numbers that look alike; valid until
    /// the next call.
    [[nodiscard]] const Glyph& Compose(std::span<const Placed> line, const Look& look) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
