/*
 * Reads, crops, shrinks and encodes pictures in memory, with the stb libraries doing the file
 * formats. The methods rely on `Pixels` holding exactly `Width` x `Height` x 4 bytes with no
 * padding between rows. `Cropped` and `Halved` return new bitmaps, while `Premultiply` changes its
 * own.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

#include "engine/core/Error.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr int kJpgQuality = 90;

// The stb writers hand over the encoded file piece by piece; `file` is the string that gathers it.
void Append(void* file, void* bytes, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

}  // namespace

// `Offset(0, height)` is the byte just past the last row, so 3 x 2 pixels give 24 zero bytes. It
// reads `Width`, which must therefore stay declared before `Pixels`.
Bitmap::Bitmap(int width, int height) : Width(width), Height(height), Pixels(Offset(0, height)) {}

Bitmap Bitmap::Decode(std::string_view file) {
    int width = 0;
    int height = 0;
    // Four channels are asked for whatever the file holds, and the pointer frees stb's buffer even
    // if the copy throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) throw Error("Not a picture: {}", stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.Pixels.size(), bitmap.Pixels.begin());
    return bitmap;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    // Both edges are clamped, and the far one no lower than the near one, so no size is negative:
    // x = -10 with width 30 keeps columns 0 to 19.
    const int left = std::clamp(x, 0, Width);
    const int top = std::clamp(y, 0, Height);
    Bitmap part(std::clamp(x + width, left, Width) - left, std::clamp(y + height, top, Height) - top);
    // `At` must not index an empty vector.
    if (part.Pixels.empty()) return part;
    for (int row = 0; row < part.Height; ++row)
        std::copy_n(At(left, top + row), part.Width * kChannels, part.At(0, row));
    return part;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y) {
        // On an odd size the last row or column stands in for the missing one: a width of 5 gives
        // 3, and the last pixel takes column 4 twice.
        const int below = std::min(2 * y + 1, Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, Width - 1);
            for (int c = 0; c < kChannels; ++c) {
                const int sum = At(2 * x, 2 * y)[c] + At(right, 2 * y)[c] + At(2 * x, below)[c] + At(right, below)[c];
                // Adding 2 rounds to the nearest: a sum of 10 gives 3.
                half.At(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::Premultiply() {
    for (std::size_t at = 0; at < Pixels.size(); at += kChannels) {
        // Adding 127 rounds to the nearest: colour 200 at alpha 128 gives 25727 / 255 = 100. A
        // second call would darken the picture again.
        const int alpha = Pixels[at + 3];
        for (std::size_t c = at; c < at + 3; ++c)
            Pixels[c] = static_cast<std::uint8_t>((Pixels[c] * alpha + 127) / 255);
    }
}

std::string Bitmap::EncodePng() const {
    std::string file;
    if (Pixels.empty() || !stbi_write_png_to_func(Append, &file, Width, Height, kChannels, Pixels.data(), 0)) {
        throw Error("Cannot encode a PNG of {} x {} pixels", Width, Height);
    }
    return file;
}

std::string Bitmap::EncodeJpg() const {
    std::string file;
    if (!stbi_write_jpg_to_func(Append, &file, Width, Height, kChannels, Pixels.data(), kJpgQuality)) {
        throw Error("Cannot encode a JPG of {} x {} pixels", Width, Height);
    }
    return file;
}

void Bitmap::Save(const std::filesystem::path& path) const {
    // The picture is encoded before the file is touched, so a failed encoding leaves an existing
    // file alone. The comparison is case-sensitive: ".JPG" gives a PNG.
    WriteFileDurably(path, path.extension() == ".jpg" ? EncodeJpg() : EncodePng());
}

}  // namespace engine
