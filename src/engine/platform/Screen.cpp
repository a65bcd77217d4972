/*
 * Fits a centred, phone-shaped rectangle into a window.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

Viewport FitPhoneShape(int windowWidth, int windowHeight) {
    // A 1920 by 1080 window gives 607 by 1080 at x 656.
    const int width = std::max(1, std::min(windowWidth, windowHeight * 9 / 16));
    const int height = std::max(1, std::min(windowHeight, windowWidth * 21 / 9));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace engine
