#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/Transform2D.h"

namespace engine {

class SceneObject;

/// A rectangle by its top left and bottom right corners.
struct Box2D {
    Vector2 Min{0, 0};
    Vector2 Max{0, 0};

    [[nodiscard]] Vector2 Size() const { return Max - Min; }
    bool operator==(const Box2D&) const = default;
};

/// The whole of a texture, in texture coordinates ((0, 0) is its top left corner).
inline constexpr Box2D kWholeTexture{{0, 0}, {1, 1}};

/// How a shape is coloured.
struct Paint {
    Color Tint{1, 1, 1, 1};  ///< Multiplies the texture; straight alpha.
    bool Greyed = false;
    bool Additive = false;  ///< Adds light instead of covering.
};

/// The borders of a nine-slice picture.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// One character of a text that has been laid out.
struct PlacedGlyph {
    char32_t Character = 0;
    Vector2 Pen{0, 0};  ///< On the baseline, in the text's own units.
    Color Tint{1, 1, 1, 1};
};

struct TextStyle {
    float Size = 24;    ///< The em, in the text's own units.
    float Outline = 0;  ///< Width, in the same units.
    Color OutlineColor{0, 0, 0, 1};
    float Alpha = 1;  ///< Multiplies glyphs and outline.
    bool Greyed = false;
    float Weight = 0;  ///< Thickens the strokes by this much on every side, in the same units.
};

/// One frame's 2D drawing, back to front; plain memory, with no GL. Every transform maps the shape's own units to
/// pixels of the viewport, from its top left corner. What lies outside the clip or is transparent is dropped at once.
class DrawList {
public:
    struct Quad {
        std::shared_ptr<const Texture> Picture;  ///< Null for plain colour.
        std::array<Vector2, 4> Corners;          ///< Pixels, in order round the quad.
        std::array<Vector2, 4> Uvs;
        Paint Look;
        float Minification = 1;  ///< Texture pixels per screen pixel.
    };

    /// A run of quads under one clip rectangle, followed by at most one hosted object.
    struct Run {
        Box2D Clip;
        std::size_t QuadCount = 0;
        SceneObject* Hosted = nullptr;
        Transform2D HostedTransform;
        int Layer = -1;  ///< The index of the layer that the run belongs to, or -1.
    };

    /// Runs that the renderer may draw into a picture of their own early in the frame, while the rest is still to be
    /// drawn, and then lay over what lies under them at their place in the list, as if they were drawn there.
    struct Layer {
        std::size_t FirstRun = 0;
        std::size_t RunCount = 0;
        std::size_t FirstQuad = 0;
        Box2D Band{{1e6f, 1e6f}, {-1e6f, -1e6f}};  ///< Pixels that its quads may cover, whole ones.
    };

    /// Cached by a text that is drawn again and again as it was: its composed line, for as long as it looks the same.
    struct ComposedText {
        const Font* Typeface = nullptr;
        Font::Look Look;
        std::vector<Font::Placed> Line;
        Font::Glyph Composed;
    };

    DrawList();

    /// Empties the list and keeps its storage.
    void Clear();

    /// Plain colour.
    void AddRect(const Transform2D& transform, const Box2D& box, const Paint& paint);
    /// The part `uv` of the texture, stretched over `box`.
    void AddImage(const Transform2D& transform, const Box2D& box, const Texture& texture, const Paint& paint,
                  const Box2D& uv = kWholeTexture);
    /// Corners keep their size and edges stretch. `insets` are in the units of `box`, of which one covers
    /// `texelsPerUnit` pixels of the texture. Borders that do not fit into the box shrink.
    void AddNineSlice(const Transform2D& transform, const Box2D& box, const Texture& texture, const Insets& insets,
                      float texelsPerUnit, const Paint& paint);
    /// A fan around `points[0]`: discs, rounded shapes, radial fills. With a texture, the whole of it covers `box`.
    void AddFan(const Transform2D& transform, std::span<const Vector2> points, const Paint& paint,
                const Texture* texture = nullptr, const Box2D& box = {});
    /// All outlines first, then all glyphs, rasterised at the size they have on the screen. Upright text is one quad of
    /// the line composed so; other text is a quad for each outline and glyph.
    /// With `cache`, a line that looks as it did when last drawn with it is not composed or looked up again.
    void AddText(const Transform2D& transform, const Font& font, std::span<const PlacedGlyph> glyphs,
                 const TextStyle& style, ComposedText* cache = nullptr);
    /// Draws the object's meshes and effects here, seen along +z with no perspective: the world's origin lies at
    /// the transform's origin, and one world unit covers `kHostedUnit` of its units. See `SetHosted` in Drawable.h.
    /// The object must live until the list has been drawn.
    void AddHosted(const Transform2D& transform, SceneObject& object);
    static constexpr float kHostedUnit = 20;

    /// Until the matching `PopClip`, draws only inside the bounds of the transformed box (and of the clips around it).
    void PushClip(const Transform2D& transform, const Box2D& box);
    void PopClip();
    /// Whether anything inside the box could show under the current clip; lets a long list skip its hidden rows.
    [[nodiscard]] bool IsInClip(const Transform2D& transform, const Box2D& box) const;

    /// While it lives, what is added to the list forms a layer; one inside another, or one that hosts an object, is
    /// drawn in place. It ends however its scope is left, so that no layer stays open.
    class [[nodiscard]] LayerScope {
    public:
        /// Begins nothing unless `begins`.
        explicit LayerScope(DrawList& list, bool begins = true);
        ~LayerScope();
        LayerScope(const LayerScope&) = delete;
        LayerScope& operator=(const LayerScope&) = delete;

    private:
        DrawList* list_;
    };

    [[nodiscard]] const std::vector<Quad>& Quads() const { return quads_; }
    [[nodiscard]] const std::vector<Run>& Runs() const { return runs_; }
    [[nodiscard]] const std::vector<Layer>& Layers() const { return layers_; }

private:
    void Add(Quad quad);
    Run& OpenRun();
    void BeginLayer();
    void EndLayer();

    std::vector<Quad> quads_;
    std::vector<Run> runs_;
    std::vector<Layer> layers_;
    int layerDepth_ = 0;
    int openLayer_ = -1;
    std::vector<Font::Placed> line_;  ///< Kept for its storage.
    std::vector<Box2D> clips_;
};

}  // namespace engine
