/*
 * Makes pictures from PNG bytes or ready pixels and hands out their pixels on request. A PNG stays
 * compressed and is decoded when asked for, while a bitmap is copied out. `DecodeAhead` leaves a
 * job in `ahead_`, which the next `Decode` takes, waits for and empties.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Jobs.h"
#include "engine/render/SharedAssets.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromPng(std::string file) {
    std::shared_ptr<Texture> texture(new Texture);
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                               &texture->width_, &texture->height_, nullptr)) {
        throw Error("Not a picture: {}", stbi_failure_reason());
    }
    texture->file_ = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    if (bitmap.Pixels.empty()) throw Error("A texture needs at least one pixel");
    std::shared_ptr<Texture> texture(new Texture);
    texture->width_ = bitmap.Width;
    texture->height_ = bitmap.Height;
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& address) {
    return Instance<SharedAssets<Texture>>().Get(address, &Texture::FromPng);
}

struct Texture::Ahead {
    std::optional<Bitmap> bitmap;  ///< Empty when decoding failed: then it is decoded again, to report why.
    Job job;
};

Bitmap Texture::Decode() const {
    std::shared_ptr<Ahead> ahead;
    {
        // The lock covers just the exchange, not the wait. Of two callers at once, one gets the
        // job and the other decodes for itself.
        const std::scoped_lock lock(aheadMutex_);
        ahead = std::exchange(ahead_, nullptr);
    }
    if (ahead) {
        ahead->job.Wait();
        if (ahead->bitmap) return std::move(*ahead->bitmap);
    }
    return file_.empty() ? bitmap_ : Bitmap::Decode(file_);
}

void Texture::DecodeAhead() const {
    const std::scoped_lock lock(aheadMutex_);
    if (file_.empty() || ahead_) return;
    ahead_ = std::make_shared<Ahead>();
    // `self` keeps the PNG bytes alive while the job runs. The bare `ahead` stays valid because
    // `ahead_`, or the `Decode` that waits for the job, owns it.
    ahead_->job.Start([ahead = ahead_.get(), self = shared_from_this()] {
        try {
            ahead->bitmap = Bitmap::Decode(self->file_);
        } catch (const std::exception&) {
        }
    });
}

}  // namespace engine
