#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

/// Keeps textures on the GPU, premultiplied. Glyphs, icons and sprites share one sheet, so that a screen is a few draw
/// calls. A picture is kept at the power-of-two reduction at which it is shown, which spares mipmaps and their cost.
class Atlas {
public:
    struct Place {
        GLuint Sheet = 0;
        Vector2 UvOrigin{0, 0};
        Vector2 UvSize{1, 1};
    };

    Atlas();

    /// A picture as it is about to be drawn.
    struct Use {
        const Texture* Picture = nullptr;
        float Minification = 1;
    };

    /// Decodes, on all cores, those of the pictures that are not on the GPU yet, and uploads them, so that finding
    /// them in this frame neither decodes nor writes to a sheet that a queued draw still reads. A screen that opens
    /// shows many pictures for the first time at once.
    void Warm(const std::vector<Use>& uses);
    /// Uploads the picture if need be. Null is plain white. Nothing when the shared sheet is full.
    [[nodiscard]] std::optional<Place> Find(const Texture* picture, float minification);
    /// Forgets every picture. Draw what uses them first.
    void Clear();

private:
    static constexpr std::size_t kLevels = 4;

    struct Entry {
        std::weak_ptr<const Texture> Owner;  ///< Tells a texture from a dead one that had its address.
        std::array<std::optional<Place>, kLevels> Places;
        std::vector<TextureName> OwnSheets;
    };

    /// A row of the sheet, across its whole width, that holds pictures of about one height side by side.
    struct Row {
        int Top = 0;
        int Height = 0;
        int Filled = 0;  ///< From the left edge.
    };

    [[nodiscard]] static std::size_t LevelOf(float minification);
    /// Premultiplied, at the reduction of the level.
    [[nodiscard]] static Bitmap Prepared(const Texture& picture, std::size_t level);
    [[nodiscard]] bool Holds(const Texture* picture, std::size_t level) const;
    [[nodiscard]] std::optional<Place> FindAt(const Texture* picture, std::size_t level);
    /// Decodes the pictures on all cores, into `warmed_`.
    void Decode(const std::vector<std::pair<const Texture*, std::size_t>>& missing);
    [[nodiscard]] std::optional<Place> Upload(const Texture& picture, std::size_t level, Entry& entry);
    [[nodiscard]] std::optional<Place> Pack(const Bitmap& bitmap);
    [[nodiscard]] Row* RowFor(int width, int height);

    int size_;
    std::uint64_t filling_;  ///< Changes with every `Clear`, and differs from every other atlas's.
    TextureName sheet_;
    std::shared_ptr<Texture> white_;
    std::vector<Row> rows_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::map<std::pair<const Texture*, std::size_t>, Bitmap> warmed_;  ///< Decoded for this frame.
};

}  // namespace engine::gl
