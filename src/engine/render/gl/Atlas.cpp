/*
 * Uploads pictures at their first use and tells where on the GPU they lie. `Find` turns the
 * minification into a level, then looks at the placement remembered in the picture, then in
 * `entries_`, and last decodes and uploads. Small pictures go into rows of the shared sheet, large
 * ones get a texture of their own. `Warm` does this ahead of the draws, and passes pixels that
 * were decoded in parallel to `Upload` through `warmed_`.
 */
#include "engine/render/gl/Atlas.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Jobs.h"

namespace engine::gl {
namespace {

constexpr int kPreferredSize = 4096;
constexpr int kRowHeightStep = 16;
/// From this many texels to a pixel on, the next smaller level is drawn.
constexpr float kMaxMinification = 1.8f;

int SheetSize() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return std::min(limit, kPreferredSize);
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.Width + 2, bitmap.Height + 2);
    for (int y = 0; y < bordered.Height; ++y) {
        // The clamp repeats the first and last rows: a bitmap of height 3 is read in the order 0,
        // 0, 1, 2, 2.
        const int row = std::clamp(y - 1, 0, bitmap.Height - 1);
        std::copy_n(bitmap.At(0, row), Bitmap::kChannels, bordered.At(0, y));
        std::copy_n(bitmap.At(0, row), bitmap.Width * Bitmap::kChannels, bordered.At(1, y));
        std::copy_n(bitmap.At(bitmap.Width - 1, row), Bitmap::kChannels, bordered.At(bitmap.Width + 1, y));
    }
    return bordered;
}

// Counts from 1, so that the 0 of a picture that was never placed matches no atlas.
std::uint64_t NewFilling() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::shared_ptr<Texture> WhitePixel() {
    Bitmap pixel(1, 1);
    std::ranges::fill(pixel.Pixels, 255);
    return Texture::FromBitmap(std::move(pixel));
}

}  // namespace

// `size_` must stay declared before `sheet_`, which is created with it.
Atlas::Atlas()
    : size_(SheetSize()),
      filling_(NewFilling()),
      sheet_(MakeTexture(size_, size_, GL_RGBA8, GL_UNSIGNED_BYTE, GL_LINEAR, nullptr)),
      white_(WhitePixel()) {}

std::size_t Atlas::LevelOf(float minification) {
    std::size_t level = 0;
    // Each level halves what is left: 1.7 stays at level 0, 2 gives level 1, 4 gives level 2, and
    // from 7.2 on it is level 3, the last.
    for (; level + 1 < kLevels && minification >= kMaxMinification; minification /= 2) ++level;
    return level;
}

Bitmap Atlas::Prepared(const Texture& picture, std::size_t level) {
    Bitmap bitmap = picture.Decode();
    // Premultiplied before it is reduced, so that clear pixels add no colour where pixels are
    // averaged.
    bitmap.Premultiply();
    for (; level > 0; --level) bitmap = bitmap.Halved();
    return bitmap;
}

bool Atlas::Holds(const Texture* picture, std::size_t level) const {
    const Texture::Placement& placed = picture->Placed();
    if (placed.Filling == filling_ && placed.Level == level) return true;
    const auto entry = entries_.find(picture);
    return entry != entries_.end() && !entry->second.Owner.expired() && entry->second.Places[level];
}

void Atlas::Warm(const std::vector<Use>& uses) {
    warmed_.clear();
    std::vector<std::pair<const Texture*, std::size_t>> missing;
    for (const Use& use : uses) {
        const std::pair key{use.Picture, LevelOf(use.Minification)};
        if (key.first && !Holds(key.first, key.second) && !warmed_.contains(key)) {
            missing.push_back(key);
            // An empty bitmap marks the picture as listed, so that a second use of it at the same
            // level is skipped.
            warmed_[key];
        }
    }
    // One is decoded where it is uploaded.
    if (missing.size() >= 2) {
        Decode(missing);
    } else {
        // The empty mark must go, or `Upload` would take it for decoded pixels.
        warmed_.clear();
    }
    // Finding a picture that fails to decode reports it at its draw.
    for (const auto& [picture, level] : missing) {
        try {
            // Nothing comes back once the shared sheet is full. The rest then lose their decoded
            // pixels below and are decoded again when they are found.
            if (!FindAt(picture, level)) break;
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        }
    }
    warmed_.clear();
}

void Atlas::Decode(const std::vector<std::pair<const Texture*, std::size_t>>& missing) {
    std::vector<std::optional<Bitmap>> bitmaps(missing.size());
    // Each index writes its own slot, so the workers need no lock; `warmed_` is touched only after
    // they are done.
    ParallelFor(missing.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            try {
                bitmaps[i] = Prepared(*missing[i].first, missing[i].second);
            } catch (const std::exception&) {
                // Finding it decodes it again, and reports what is wrong on the main thread.
            }
        }
    });
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (bitmaps[i]) {
            warmed_[missing[i]] = std::move(*bitmaps[i]);
        } else {
            warmed_.erase(missing[i]);
        }
    }
}

std::optional<Atlas::Place> Atlas::Find(const Texture* picture, float minification) {
    return FindAt(picture ? picture : white_.get(), LevelOf(minification));
}

std::optional<Atlas::Place> Atlas::FindAt(const Texture* picture, std::size_t level) {
    Texture::Placement& placed = picture->Placed();
    // The quick way, without a search. Filling numbers are not reused, so a placement from before
    // a `Clear` or from another atlas never matches.
    if (placed.Filling == filling_ && placed.Level == level) return Place{placed.Sheet, placed.UvOrigin, placed.UvSize};

    Entry& entry = entries_[picture];
    // A new texture may have the address of a dead one. Resetting the entry drops the places and
    // the own sheets of the dead one.
    if (entry.Owner.expired()) entry = {picture->weak_from_this(), {}, {}};
    std::optional<Place>& place = entry.Places[level];
    if (!place) place = Upload(*picture, level, entry);
    // The picture remembers one level only. Shown at two sizes in turn, it is found through
    // `entries_` instead.
    if (place) placed = {filling_, level, place->Sheet, place->UvOrigin, place->UvSize};
    return place;
}

std::optional<Atlas::Place> Atlas::Upload(const Texture& picture, std::size_t level, Entry& entry) {
    const auto warm = warmed_.find({&picture, level});
    Bitmap bitmap = warm != warmed_.end() ? std::move(warm->second) : Prepared(picture, level);
    if (warm != warmed_.end()) warmed_.erase(warm);
    // On a sheet of 4096, a side of 1024 is still packed and 1025 gets a texture of its own, where
    // the default UVs span the whole picture.
    if (std::max(bitmap.Width, bitmap.Height) > size_ / 4) {
        // A large picture is rare enough to tidy up after the dead ones; `entry` is not among them.
        std::erase_if(entries_, [](const auto& other) { return other.second.Owner.expired(); });
        return Place{entry.OwnSheets.emplace_back(MakeTexture(bitmap)).Id()};
    }
    return Pack(bitmap);
}

void Atlas::Clear() {
    rows_.clear();
    entries_.clear();
    // The new number makes the placements that pictures remember stale, without visiting them. The
    // sheet itself stays and is overwritten from the top.
    filling_ = NewFilling();
}

std::optional<Atlas::Place> Atlas::Pack(const Bitmap& bitmap) {
    const Bitmap bordered = WithBorder(bitmap);
    Row* row = RowFor(bordered.Width, bordered.Height);
    if (!row) return std::nullopt;
    const int left = std::exchange(row->Filled, row->Filled + bordered.Width);

    glBindTexture(GL_TEXTURE_2D, sheet_.Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, row->Top, bordered.Width, bordered.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.Pixels.data());
    const auto size = static_cast<float>(size_);
    // The UVs leave out the border: a picture packed at left 64 and top 32 starts at 65 and 33,
    // divided by the sheet's size.
    return Place{sheet_.Id(), Vector2(left + 1, row->Top + 1) / size, Vector2(bitmap.Width, bitmap.Height) / size};
}

Atlas::Row* Atlas::RowFor(int width, int height) {
    // Rounds up to a multiple of 16, so that pictures of nearly the same height share rows. A
    // height of 22 becomes 32 and accepts rows from 32 to 48 high; taller ones would waste too
    // much.
    height = (height + kRowHeightStep - 1) / kRowHeightStep * kRowHeightStep;
    for (Row& row : rows_) {
        const bool isSnug = row.Height >= height && row.Height <= height * 3 / 2;
        if (isSnug && row.Filled + width <= size_) return &row;
    }
    const int top = rows_.empty() ? 0 : rows_.back().Top + rows_.back().Height;
    if (top + height > size_) return nullptr;
    // The pointer holds only until another row is added, so `Pack` uses it at once.
    return &rows_.emplace_back(Row{top, height, 0});
}

}  // namespace engine::gl
