#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/core/Error.h"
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

Bitmap Texture::Decode() const {
    return file_.empty() ? bitmap_ : Bitmap::Decode(file_);
}

}  // namespace engine
