#pragma once

#include <memory>
#include <mutex>
#include <string>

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

private:
    struct Ahead;

    Texture() = default;

    int width_ = 0;
    int height_ = 0;
    std::string file_;
    Bitmap bitmap_;
    mutable std::mutex aheadMutex_;
    mutable std::shared_ptr<Ahead> ahead_;
};

}  // namespace engine
