#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;
struct Viewport;

/// Draws frames with OpenGL ES 3.0. A context must be current from its construction to its destruction; nothing else
/// in this layer needs one.
class Renderer {
public:
    /// Throws `Error` when the context cannot run our shaders.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the loaded scenes through the main camera (plain ink without one), then `overlay`, into a picture of the
    /// renderer's own. The window needs no depth buffer, and its size need not match.
    void DrawFrame(int width, int height, const DrawList& overlay);
    /// Draws `list` alone on black, in place of the frame: for a picture of one component.
    void DrawOverlayOnly(int width, int height, const DrawList& list);

    /// Copies the picture into the window's `viewport`, with bars around it. The caller then swaps the window.
    void Present(int windowWidth, int windowHeight, const Viewport& viewport);
    /// The picture last drawn, opaque. `ReadPixels().Save("shot.png")` is a screenshot.
    [[nodiscard]] Bitmap ReadPixels();
    /// Waits until the picture is complete.
    void Finish();

    /// How many draw calls the last picture took.
    [[nodiscard]] int DrawCalls() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace engine
