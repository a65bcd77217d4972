/*
 * Gathers a frame's 2D shapes as textured or plain quads in screen pixels, ready for a renderer to
 * read. The public methods turn shapes into quads, and `Add` drops hidden ones and counts the rest
 * into the run that `OpenRun` supplies. Runs hold only counts, so quads and runs must be appended
 * in the same order for the two lists to match. The clip stack and the open layer are shared state
 * that decides when a new run starts.
 */
#include "engine/render/DrawList.h"

#include <array>

#include <algorithm>

#include "engine/render/Font.h"

namespace engine {
namespace {

// The bottom of the clip stack: finite, but far larger than a screen, so it needs no special case
// when clips are intersected.
constexpr Box2D kUnclipped{{-1e6f, -1e6f}, {1e6f, 1e6f}};
/// Larger text is magnified from this size.
constexpr float kMaxGlyphPixels = 256;

// Goes round from the top left through top right and bottom right to bottom left. Positions and
// texture coordinates both come from here, which keeps their corners paired.
std::array<Vector2, 4> CornersOf(const Box2D& box, const Transform2D& transform = {}) {
    return {transform.Apply(box.Min), transform.Apply({box.Max.x, box.Min.y}), transform.Apply(box.Max),
            transform.Apply({box.Min.x, box.Max.y})};
}

// Upright bounds, so a turned box yields a rectangle larger than itself.
Box2D BoundsOf(const std::array<Vector2, 4>& corners) {
    Box2D bounds{corners[0], corners[0]};
    for (const Vector2 corner : corners) bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    return bounds;
}

// Boxes that do not meet give a `Max` below `Min`, which `HasArea` rejects.
Box2D Intersection(const Box2D& a, const Box2D& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

bool HasArea(const Box2D& box) {
    return box.Max.x > box.Min.x && box.Max.y > box.Min.y;
}

Vector2 SizeOf(const Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

Vector2 ScaleOf(const Transform2D& transform) {
    return {glm::length(transform.AxisX), glm::length(transform.AxisY)};
}

/// Of the less reduced axis, so that a squeezed picture stays sharp along the other.
float Minification(Vector2 texels, Vector2 pixels) {
    // A picture of 200 x 100 shown on 50 x 50 pixels has ratios 4 and 2, and gives 2.
    const Vector2 ratio = glm::abs(texels / pixels);
    return std::min(ratio.x, ratio.y);
}

/// The four lines that cut one axis of a nine-slice picture.
std::array<float, 4> SliceLines(float from, float to, float first, float last) {
    const float room = std::max(to - from, 0.0f);
    const float fit = first + last > room ? room / (first + last) : 1;
    return {from, from + first * fit, to - last * fit, to};
}

}  // namespace

DrawList::DrawList() {
    Clear();
}

void DrawList::Clear() {
    quads_.clear();
    runs_.clear();
    layers_.clear();
    layerDepth_ = 0;
    openLayer_ = -1;
    // Also forgets pushes that had no pop, and leaves the one clip that `clips_.back()` relies on.
    clips_.assign(1, kUnclipped);
}

void DrawList::AddRect(const Transform2D& transform, const Box2D& box, const Paint& paint) {
    Add({nullptr, CornersOf(box, transform), CornersOf(kWholeTexture), paint});
}

void DrawList::AddImage(const Transform2D& transform, const Box2D& box, const Texture& texture, const Paint& paint,
                        const Box2D& uv) {
    // The quad shares ownership of the texture, which keeps it alive until the list is cleared.
    // The texture must therefore belong to a `shared_ptr` already.
    Add({texture.shared_from_this(), CornersOf(box, transform), CornersOf(uv), paint,
         Minification(uv.Size() * SizeOf(texture), box.Size() * ScaleOf(transform))});
}

void DrawList::AddNineSlice(const Transform2D& transform, const Box2D& box, const Texture& texture,
                            const Insets& insets, float texelsPerUnit, const Paint& paint) {
    // With 2 texels to a unit on a texture 100 wide, an inset of 10 units covers 0.2 of it.
    const Vector2 uvPerUnit = texelsPerUnit / SizeOf(texture);
    const auto xs = SliceLines(box.Min.x, box.Max.x, insets.Left, insets.Right);
    const auto ys = SliceLines(box.Min.y, box.Max.y, insets.Top, insets.Bottom);
    // Cut apart from the positions, so borders that shrink to fit the box still show their whole
    // part of the picture.
    const auto us = SliceLines(0, 1, insets.Left * uvPerUnit.x, insets.Right * uvPerUnit.x);
    const auto vs = SliceLines(0, 1, insets.Top * uvPerUnit.y, insets.Bottom * uvPerUnit.y);
    const float minification = Minification(Vector2{texelsPerUnit}, ScaleOf(transform));
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Box2D slice{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const Box2D uv{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
            if (!HasArea(slice)) continue;
            Add({texture.shared_from_this(), CornersOf(slice, transform), CornersOf(uv), paint, minification});
        }
    }
}

void DrawList::AddFan(const Transform2D& transform, std::span<const Vector2> points, const Paint& paint,
                      const Texture* texture, const Box2D& box) {
    // A quad is two triangles of the fan; an odd last one repeats its corner.
    for (std::size_t next = 1; next + 1 < points.size(); next += 2) {
        // Six points give the quads 0 1 2 3 and 0 3 4 5; five give 0 1 2 3 and 0 3 4 4. Fewer than
        // three points give none.
        const std::array corners{points[0], points[next], points[next + 1],
                                 points[std::min(next + 2, points.size() - 1)]};
        Quad quad{nullptr, {}, {}, paint};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            quad.Corners[i] = transform.Apply(corners[i]);
            quad.Uvs[i] = texture ? (corners[i] - box.Min) / box.Size() : Vector2{0};
        }
        if (texture) {
            quad.Picture = texture->shared_from_this();
            quad.Minification = Minification(SizeOf(*texture), box.Size() * ScaleOf(transform));
        }
        Add(std::move(quad));
    }
}

void DrawList::AddText(const Transform2D& transform, const Font& font, std::span<const PlacedGlyph> glyphs,
                       const TextStyle& style, ComposedText* cache) {
    const Vector2 scale = ScaleOf(transform);
    const float shownSize = style.Size * std::max(scale.x, scale.y);
    // Written as a negation so that a size that is not a number is dropped too.
    if (!(shownSize >= 1) || style.Alpha <= 0) return;
    // Whole pixel sizes let nearby scales share rasterised glyphs.
    const float pixelSize = std::round(std::min(shownSize, kMaxGlyphPixels));
    // Size 24 at scale 2 is rasterised at 48, so a pixel is 0.5 units and an outline of 2 units is
    // 4 pixels wide.
    const float unitsPerPixel = style.Size / pixelSize;

    // Upright text is copied pixel for pixel; anything else is resampled.
    const bool isUpright = transform.AxisX.y == 0 && transform.AxisY.x == 0 && transform.AxisX.x > 0 &&
                           std::abs(transform.AxisX.x - transform.AxisY.y) < 1e-3f && shownSize <= kMaxGlyphPixels;
    // Upright glyphs are already in screen pixels; others go from raster pixels to the text's
    // units and then through the transform.
    const Transform2D fromPixels = isUpright ? Transform2D{} : transform * Transform2D::Scaling(Vector2{unitsPerPixel});

    if (isUpright && !glyphs.empty()) {
        // One quad for the whole line: a screen of floating numbers would be tens of thousands of glyphs.
        const Vector2 first = glm::round(transform.Apply(glyphs.front().Pen));
        std::vector<Font::Placed>& line = line_;
        line.clear();
        for (const PlacedGlyph& placed : glyphs) {
            // Pens are kept relative to the first one, so a line that moves by whole pixels
            // compares equal to the cached one.
            line.push_back(
                {placed.Character, glm::ivec2(glm::round(transform.Apply(placed.Pen)) - first), placed.Tint});
        }
        // Alpha and greying are not part of the look: they are applied to the finished quad, so a
        // fading text is not composed again.
        const Font::Look look{static_cast<int>(pixelSize), style.Weight / unitsPerPixel, style.Outline / unitsPerPixel,
                              style.OutlineColor};
        const bool isCached = cache && cache->Typeface == &font && cache->Look == look && cache->Line == line;
        if (cache && !isCached) {
            // In place, so that the line's storage is kept: a number that grows or shrinks is composed in each frame.
            cache->Composed = font.Compose(line, look);
            cache->Typeface = &font;
            cache->Look = look;
            cache->Line.assign(line.begin(), line.end());
        }
        const Font::Glyph& composed = cache ? cache->Composed : font.Compose(line, look);
        if (!composed.Picture) return;
        // `Top` counts upwards from the baseline while screen y grows downwards, hence the minus
        // sign.
        const Vector2 corner = first + Vector2(static_cast<float>(composed.Left), static_cast<float>(-composed.Top));
        // The tint is white because the picture already holds the colours of glyphs and outline.
        Add({composed.Picture, CornersOf({corner, corner + SizeOf(*composed.Picture)}), CornersOf(kWholeTexture),
             Paint{{1, 1, 1, style.Alpha}, style.Greyed}});
        return;
    }

    const auto addGlyph = [&](const PlacedGlyph& placed, float grown, Color color) {
        const Font::Glyph& glyph = font.Rasterize(placed.Character, static_cast<int>(pixelSize), grown / unitsPerPixel);
        if (!glyph.Picture) return;
        Transform2D atPen = fromPixels;
        // The origin moves to the pen, so that the glyph's corner, given in raster pixels from the
        // pen, is turned and scaled around it.
        atPen.Origin = isUpright ? glm::round(transform.Apply(placed.Pen)) : transform.Apply(placed.Pen);
        const Vector2 corner{static_cast<float>(glyph.Left), static_cast<float>(-glyph.Top)};
        color.a *= style.Alpha;
        Add({glyph.Picture, CornersOf({corner, corner + SizeOf(*glyph.Picture)}, atPen), CornersOf(kWholeTexture),
             Paint{color, style.Greyed}});
    };
    // A pass of its own keeps one glyph's outline from covering its neighbour.
    if (style.Outline > 0) {
        for (const PlacedGlyph& placed : glyphs) addGlyph(placed, style.Weight + style.Outline, style.OutlineColor);
    }
    for (const PlacedGlyph& placed : glyphs) addGlyph(placed, style.Weight, placed.Tint);
}

void DrawList::AddHosted(const Transform2D& transform, SceneObject& object) {
    Run& run = OpenRun();
    // A run with a host is closed: the next `OpenRun` starts another, so later quads are drawn
    // over the object.
    run.Hosted = &object;
    run.HostedTransform = transform;
}

void DrawList::PushClip(const Transform2D& transform, const Box2D& box) {
    clips_.push_back(Intersection(clips_.back(), BoundsOf(CornersOf(box, transform))));
}

void DrawList::PopClip() {
    // The base clip stays, so `clips_.back()` is valid even after one pop too many.
    if (clips_.size() > 1) clips_.pop_back();
}

bool DrawList::IsInClip(const Transform2D& transform, const Box2D& box) const {
    return HasArea(Intersection(clips_.back(), BoundsOf(CornersOf(box, transform))));
}

DrawList::LayerScope::LayerScope(DrawList& list, bool begins) : list_(begins ? &list : nullptr) {
    if (list_ != nullptr) list_->BeginLayer();
}

DrawList::LayerScope::~LayerScope() {
    if (list_ != nullptr) list_->EndLayer();
}

void DrawList::BeginLayer() {
    // Inner layers only raise the depth; their runs belong to the outermost one.
    if (layerDepth_++ > 0) return;
    openLayer_ = static_cast<int>(layers_.size());
    // The run count is filled in by `EndLayer`. The new index in `openLayer_` makes the next quad
    // start a run, so none is shared with what came before.
    layers_.push_back({runs_.size(), 0, quads_.size()});
}

void DrawList::EndLayer() {
    if (layerDepth_ == 0 || --layerDepth_ > 0) return;
    Layer& layer = layers_.back();
    layer.RunCount = runs_.size() - layer.FirstRun;
    const auto runs = std::span(runs_).subspan(layer.FirstRun);
    // What it hosts is drawn with the world's passes, which are busy while the layer is drawn.
    if (layer.RunCount == 0 || std::ranges::any_of(runs, [](const Run& run) { return run.Hosted != nullptr; })) {
        // The runs stay in the list as ordinary ones. Their index must go, because the next layer
        // will take the same number.
        for (Run& run : runs) run.Layer = -1;
        layers_.pop_back();
    }
    openLayer_ = -1;
}

void DrawList::Add(Quad quad) {
    // Tested before `OpenRun`, so a hidden quad does not leave an empty run behind.
    const Box2D shown = Intersection(clips_.back(), BoundsOf(quad.Corners));
    if (quad.Look.Tint.a <= 0 || !HasArea(shown)) return;
    ++OpenRun().QuadCount;
    quads_.push_back(std::move(quad));
    if (openLayer_ >= 0) {
        Box2D& band = layers_.back().Band;
        // Grows outwards to whole pixels: 10.3 to 20.6 becomes 10 to 21. The band starts inside
        // out, so the first quad sets it.
        band = {glm::min(band.Min, glm::floor(shown.Min)), glm::max(band.Max, glm::ceil(shown.Max))};
    }
}

DrawList::Run& DrawList::OpenRun() {
    // The last run is continued only while it has no host and both clip and layer are unchanged.
    // The reference holds until the next run is added.
    if (runs_.empty() || runs_.back().Hosted || runs_.back().Clip != clips_.back() ||
        runs_.back().Layer != openLayer_) {
        Run& run = runs_.emplace_back();
        run.Clip = clips_.back();
        run.Layer = openLayer_;
    }
    return runs_.back();
}

}  // namespace engine
