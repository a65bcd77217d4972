/*
 * Shared base for tests that draw a list offscreen and check the pixels. Draw renders the list and
 * copies the result into picture, which Pixel then reads, so a Pixel call shows the last Draw and
 * not later changes to the list.
 */
#pragma once

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/render/Renderer.h"
#include "support/RuntimeTest.h"

namespace test {

/// A test that draws with a real GL context and looks at the pixels.
class DrawingTest : public RuntimeTest {
protected:
    static constexpr int kSize = 64;

    DrawingTest() {
        MountShippedPackage();
        engine::RegisterRenderBehaviours();
    }

    void Draw(int width = kSize, int height = kSize) {
        renderer.DrawFrame(width, height, list);
        picture = renderer.ReadPixels();
    }

    [[nodiscard]] std::array<int, 3> Pixel(int x, int y) const {
        return {picture.At(x, y)[0], picture.At(x, y)[1], picture.At(x, y)[2]};
    }

    // Allows each channel to be off by two, which absorbs rounding in blending.
    static auto Is(int red, int green, int blue) {
        const auto near = [](int value) {
            return ::testing::AllOf(::testing::Ge(value - 2), ::testing::Le(value + 2));
        };
        return ::testing::ElementsAre(near(red), near(green), near(blue));
    }

    // Declared before the renderer, so it is opened first and destroyed last.
    std::unique_ptr<engine::Window> window = engine::Window::OpenOffscreen(kSize, kSize);
    engine::Renderer renderer;
    engine::DrawList list;
    engine::Bitmap picture;
};

}  // namespace test
