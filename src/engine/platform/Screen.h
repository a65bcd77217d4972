#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A rectangle of whole pixels inside a window, from its top left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// The largest centred rectangle between 9:16 and 9:21 that fits a window; what is left over shows as bars.
[[nodiscard]] Viewport FitPhoneShape(int windowWidth, int windowHeight);

/// The phone-shaped area that the game draws to, in pixels; reached as `Instance<Screen>()`.
class Screen {
public:
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// Width over height.
    [[nodiscard]] float Aspect() const { return Size().x / Size().y; }

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 720;
    int height_ = 1280;
};

}  // namespace engine
