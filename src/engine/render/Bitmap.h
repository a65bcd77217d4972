#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, four bytes (red, green, blue, alpha) each.
struct Bitmap {
    static constexpr int kChannels = 4;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height);

    /// Reads a PNG or JPG file's bytes; throws `Error` when they are neither.
    [[nodiscard]] static Bitmap Decode(std::string_view file);

    [[nodiscard]] std::uint8_t* At(int x, int y) { return &Pixels[Offset(x, y)]; }
    [[nodiscard]] const std::uint8_t* At(int x, int y) const { return &Pixels[Offset(x, y)]; }

    /// The part of the rectangle that lies inside the bitmap.
    [[nodiscard]] Bitmap Cropped(int x, int y, int width, int height) const;
    /// Half the size (rounded up), each pixel the mean of four.
    [[nodiscard]] Bitmap Halved() const;
    /// Multiplies every colour by its alpha.
    void Premultiply();

    [[nodiscard]] std::string EncodePng() const;
    /// 24-bit; alpha is dropped.
    [[nodiscard]] std::string EncodeJpg() const;
    /// Writes a JPG when the name ends in ".jpg", else a PNG. Throws `Error` when the file cannot be written.
    void Save(const std::filesystem::path& path) const;

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) *
               kChannels;
    }
};

}  // namespace engine
