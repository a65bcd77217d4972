#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture that can be drawn. It needs no GL context: the renderer decodes and uploads it at its first draw, at the
/// resolution at which it is shown, and packs small ones together so that they share a draw call.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Reads only the size from the PNG file's bytes; throws `Error` when they are not a picture.
    [[nodiscard]] static std::shared_ptr<Texture> FromPng(std::string file);
    /// The bitmap's alpha is straight, not premultiplied.
    [[nodiscard]] static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// The picture at an address of the package, read once and then shared.
    [[nodiscard]] static std::shared_ptr<Texture> Load(const std::string& address);

    /// In pixels.
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }

    /// The pixels, with straight alpha. Decodes anew at every call, but for the first after `DecodeAhead`, which
    /// takes what that decoded.
    [[nodiscard]] Bitmap Decode() const;
    /// Starts decoding on a worker thread, for a large picture that is soon to be drawn, however busy the frame that
    /// draws it. Holds the pixels until they are asked for.
    void DecodeAhead() const;

    /// Where a renderer last put the picture, so that the many quads that show it find it without a search. Only the
    /// renderer reads or writes it.
    struct Placement {
        std::uint64_t Filling = 0;  ///< Names one filling of one renderer's atlas; 0 for none.
        std::size_t Level = 0;
        std::uint32_t Sheet = 0;
        Vector2 UvOrigin{0, 0};
        Vector2 UvSize{1, 1};
    };
    [[nodiscard]] Placement& Placed() const { return placed_; }

private:
    struct Ahead;

    Texture() = default;

    int width_ = 0;
    int height_ = 0;
    std::string file_;
    Bitmap bitmap_;
    mutable std::mutex aheadMutex_;
    mutable std::shared_ptr<Ahead> ahead_;
    mutable Placement placed_;
};

}  // namespace engine
