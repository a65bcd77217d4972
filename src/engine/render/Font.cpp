/*
 * Measures characters with FreeType and rasterises them, alone or as composed lines, into cached
 * textures. The measures come from the font's own units and do not depend on a pixel size.
 * Rasterize lets Face::Render grow the contour, and Sweep adds what growth is left; Compose lays
 * such glyphs over one another on a Canvas. The const methods still fill the caches in Face, and a
 * full cache is emptied whole, which ends the references given out before.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCachedGlyphs = 8192;
/// Composed lines are larger and more varied: the floating numbers of a great battle, each at the sizes that their
/// transitions pass through.
constexpr std::size_t kMaxCachedLines = 2048;
constexpr float kOutlineStepsPerPixel = 4;
/// Up to this many pixels of growth come from the contour, which keeps bold strokes crisp; the rest is swept.
constexpr float kContourGrowth = 1.25f;

/// The glyph's coverage, swept with a soft-edged disc. Unlike a stroked contour, this leaves no gaps in the small
/// counters of Chinese characters.
Bitmap Sweep(const FT_Bitmap& source, float radius, int margin) {
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    Bitmap swept(width + 2 * margin, height + 2 * margin);
    for (std::size_t at = 0; at < swept.Pixels.size(); at += Bitmap::kChannels) std::fill_n(&swept.Pixels[at], 3, 255);

    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // With radius 1.75, an offset 2 pixels away weighs 0.75, so a coverage of 255 becomes
            // 191. Radius 0 leaves one offset at full weight, a plain copy.
            const float reach = std::clamp(radius + 1 - static_cast<float>(std::hypot(dx, dy)), 0.0f, 1.0f);
            const int weight = static_cast<int>(reach * 256);
            for (int y = 0; y < height && weight > 0; ++y) {
                const std::uint8_t* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
                for (int x = 0; x < width; ++x) {
                    std::uint8_t& alpha = swept.At(x + margin + dx, y + margin + dy)[3];
                    // The strongest stamp wins; adding them up would harden the soft edge and
                    // overflow a byte.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(row[x] * weight / 256));
                }
            }
        }
    }
    return swept;
}

// Quarter pixels: 1.3 gives 5, which Rasterize draws as 1.25.
std::uint16_t Steps(float pixels) {
    return static_cast<std::uint16_t>(std::lround(pixels * kOutlineStepsPerPixel));
}

template <class T>
void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Into `key`, whose storage is kept from line to line.
void WriteLineKey(std::span<const Font::Placed> line, const Font::Look& look, std::string& key) {
    key.clear();
    Append(key, look.PixelSize);
    Append(key, Steps(look.Grown));
    // What the outlines are rasterised at, which rounds otherwise than the two lengths apart.
    if (look.Outline > 0) {
        // Growth and outline of 0.1 each round to 0 steps, but their sum rounds to 1.
        Append(key, Steps(look.Grown + look.Outline));
        Append(key, look.OutlineColor);
    }
    for (const Font::Placed& placed : line) {
        Append(key, placed.Character);
        Append(key, placed.Pen);
        Append(key, placed.Tint);
    }
}

/// Premultiplied colour, in floats, for composing.
struct Canvas {
    int Width;
    int Height;
    std::vector<Vector4> Pixels;

    Canvas(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height)) {}

    /// The coverage of `glyph`, whose top left corner lies at `at`, in that colour over what is there.
    void Cover(const Bitmap& coverage, glm::ivec2 at, Color color) {
        // The caller keeps the coverage inside the canvas; nothing is clipped here.
        for (int y = 0; y < coverage.Height; ++y) {
            for (int x = 0; x < coverage.Width; ++x) {
                const float alpha = coverage.At(x, y)[3] / 255.0f * color.a;
                Vector4& pixel = Pixels[static_cast<std::size_t>((at.y + y) * Width + at.x + x)];
                // Premultiplied, so the sum needs no division: white at alpha 0.5 over opaque
                // black gives 0.5 in each colour and alpha 1.
                pixel = Vector4(Vector3(color) * alpha, alpha) + pixel * (1 - alpha);
            }
        }
    }

    /// With straight alpha.
    [[nodiscard]] Bitmap ToBitmap() const {
        Bitmap bitmap(Width, Height);
        for (std::size_t i = 0; i < Pixels.size(); ++i) {
            const Vector4 pixel = Pixels[i];
            // A red of 0.25 under alpha 0.5 is a straight 0.5. An empty pixel has no colour to
            // recover, and dividing would be 0 / 0.
            const Vector4 straight = pixel.a > 0 ? Vector4(Vector3(pixel) / pixel.a, pixel.a) : Vector4(0);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                bitmap.Pixels[i * 4 + channel] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(straight[channel], 0.0f, 1.0f) * 255));
            }
        }
        return bitmap;
    }
};

}  // namespace

struct Font::Face {
    std::string File;  ///< FreeType reads from it as long as the face lives.
    // Declared after File, so destroyed before it: closing the library also closes the face, which
    // may still read those bytes.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
    FT_Face Handle = nullptr;                      ///< Owned by the library.
    std::unordered_map<char32_t, float> Advances;  ///< In ems.
    std::unordered_map<std::uint64_t, Glyph> Glyphs;
    std::unordered_map<std::string, Glyph> Lines;  ///< By `WriteLineKey`.
    std::string Key;                               ///< The last line's, kept for its storage.

    [[nodiscard]] float ToEms(long fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(Handle->units_per_EM);
    }

    [[nodiscard]] Glyph Render(char32_t character, int pixelSize, float outline) const {
        // NO_BITMAP makes FreeType load the outline even where the font embeds a bitmap, as the
        // growing below works on outlines. A failure gives a blank glyph, not an error.
        if (FT_Set_Pixel_Sizes(Handle, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
            FT_Load_Char(Handle, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        FT_GlyphSlotRec& slot = *Handle->glyph;
        // An outline of 2 pixels is 1.25 from the contour and 0.75 swept, with a margin of 1.
        const float swept = std::max(outline - kContourGrowth, 0.0f);
        const FT_Pos grown = std::lround((outline - swept) * 64);  // 64ths of a pixel.
        // Embolden adds its strength to the whole width and height but holds the left and bottom
        // edges; shifting by half of it grows all sides alike.
        FT_Outline_Embolden(&slot.outline, 2 * grown);
        FT_Outline_Translate(&slot.outline, -grown, -grown);
        if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0) return {};
        if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};
        const int margin = static_cast<int>(std::ceil(swept));
        return {Texture::FromBitmap(Sweep(slot.bitmap, swept, margin)), slot.bitmap_left - margin,
                slot.bitmap_top + margin};
    }
};

Font::Font(std::string file) : face_(std::make_unique<Face>()) {
    // Stored before the face opens, since FreeType keeps a pointer into these bytes; they must not
    // change afterwards.
    face_->File = std::move(file);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("Cannot start FreeType");
    // Owned from here on, so that a throw below still frees it.
    face_->Library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face_->File.data()),
                           static_cast<FT_Long>(face_->File.size()), 0, &face_->Handle) != 0 ||
        !FT_IS_SCALABLE(face_->Handle)) {
        throw Error("Not a scalable font");
    }
}

Font::~Font() = default;

float Font::Ascent(float size) const {
    return face_->ToEms(face_->Handle->ascender) * size;
}

float Font::LineHeight(float size) const {
    // The descender is negative below the baseline: 1900 and -500 units make 2400.
    return face_->ToEms(face_->Handle->ascender - face_->Handle->descender) * size;
}

float Font::Advance(char32_t character, float size) const {
    // Kept in ems, so that one entry serves every size. A character that the font lacks maps to
    // glyph 0 and gets that glyph's advance.
    const auto [entry, isNew] = face_->Advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face_->Handle, FT_Get_Char_Index(face_->Handle, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = face_->ToEms(advance);
    }
    return entry->second * size;
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face_->Handle, character) != 0;
}

const Font::Glyph& Font::Rasterize(char32_t character, int pixelSize, float outline) const {
    const std::uint16_t steps = Steps(outline);
    // The character sits above 16 bits each of size and steps, so pixelSize must lie in 0 to
    // 65535. The letter A at 32 pixels with 5 steps is 0x4100200005.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixelSize) << 16 | steps;
    if (const auto found = face_->Glyphs.find(key); found != face_->Glyphs.end()) return found->second;
    if (face_->Glyphs.size() >= kMaxCachedGlyphs) face_->Glyphs.clear();
    return face_->Glyphs[key] = face_->Render(character, pixelSize, static_cast<float>(steps) / kOutlineStepsPerPixel);
}

const Font::Glyph& Font::Compose(std::span<const Placed> line, const Look& look) const {
    std::string& key = face_->Key;
    WriteLineKey(line, look, key);
    if (const auto found = face_->Lines.find(key); found != face_->Lines.end()) return found->second;
    if (face_->Lines.size() >= kMaxCachedLines) face_->Lines.clear();

    struct Part {
        Bitmap Coverage;
        glm::ivec2 At{0, 0};  ///< Its top left corner, from the first pen.
        Color Tint;
    };
    std::vector<Part> outlines;
    std::vector<Part> fills;
    glm::ivec2 min(std::numeric_limits<int>::max());
    glm::ivec2 max(std::numeric_limits<int>::min());
    const auto add = [&](std::vector<Part>& parts, const Placed& placed, float grown, Color tint) {
        const Glyph& glyph = Rasterize(placed.Character, look.PixelSize, grown);
        if (!glyph.Picture) return;
        // Decoded into a copy at once, because the next Rasterize may drop the glyph. Top counts
        // upwards and At downwards: pen (10, 0), Left 1 and Top 12 give (11, -12).
        Part& part =
            parts.emplace_back(Part{glyph.Picture->Decode(), placed.Pen + glm::ivec2(glyph.Left, -glyph.Top), tint});
        min = glm::min(min, part.At);
        max = glm::max(max, part.At + glm::ivec2(part.Coverage.Width, part.Coverage.Height));
    };
    for (const Placed& placed : line) {
        if (look.Outline > 0) add(outlines, placed, look.Grown + look.Outline, look.OutlineColor);
        add(fills, placed, look.Grown, placed.Tint);
    }
    // A line of blanks leaves min and max at their extremes, from which no canvas can be sized;
    // the empty glyph is cached too.
    if (fills.empty() && outlines.empty()) return face_->Lines[key] = {};

    Canvas canvas(max.x - min.x, max.y - min.y);
    // All outlines go first, so that no character is covered by its neighbour's outline.
    for (const std::vector<Part>* parts : {&outlines, &fills}) {
        for (const Part& part : *parts) canvas.Cover(part.Coverage, part.At - min, part.Tint);
    }
    return face_->Lines[key] = {Texture::FromBitmap(canvas.ToBitmap()), min.x, -min.y};
}

}  // namespace engine
