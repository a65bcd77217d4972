#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/gl/WorldPass.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

constexpr Vector3 kInk{0.122f, 0.102f, 0.090f};
constexpr float kHostedDepth = 100;  // World units before and behind a hosted object's origin.

/// From a hosted object's world to pixels.
Matrix4 HostedToPixels(const Transform2D& transform) {
    return {Vector4(transform.AxisX * DrawList::kHostedUnit, 0, 0),
            Vector4(-transform.AxisY * DrawList::kHostedUnit, 0, 0), Vector4(0, 0, -1 / kHostedDepth, 0),
            Vector4(transform.Origin, 0, 1)};
}

}  // namespace

struct Renderer::Passes {
    int DrawCalls = 0;
    gl::QuadPass Quads{DrawCalls};
    gl::WorldPass World{Quads, DrawCalls};
    gl::Target Picture{1, 1};

    void Begin(int width, int height) {
        DrawCalls = 0;
        glDisable(GL_SCISSOR_TEST);
        Picture.Resize(std::max(width, 1), std::max(height, 1));
    }

    void Clip(const Box2D& clip) const {
        const Vector2 size(Picture.Width(), Picture.Height());
        const glm::ivec2 min(glm::round(glm::clamp(clip.Min, Vector2(0), size)));
        const glm::ivec2 max(glm::round(glm::clamp(clip.Max, Vector2(min), size)));
        glScissor(min.x, Picture.Height() - max.y, max.x - min.x, max.y - min.y);
    }

    void DrawOverlay(const DrawList& list) {
        const Matrix4 pixelsToClip =
            glm::ortho(0.0f, static_cast<float>(Picture.Width()), static_cast<float>(Picture.Height()), 0.0f);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
        Quads.Warm(list.Quads());
        auto quad = list.Quads().begin();
        for (const DrawList::Run& run : list.Runs()) {
            Clip(run.Clip);
            Quads.Begin(pixelsToClip);
            for (std::size_t i = 0; i < run.QuadCount; ++i) Quads.Add(*quad++);
            Quads.Flush();
            if (run.Hosted) World.DrawHosted(*run.Hosted, pixelsToClip * HostedToPixels(run.HostedTransform));
        }
        glDisable(GL_SCISSOR_TEST);
    }
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height, const DrawList& overlay) {
    passes_->Begin(width, height);
    if (const Camera* camera = Camera::Main()) {
        passes_->World.Draw(*camera, passes_->Picture);
    } else {
        passes_->Picture.Clear(kInk);
    }
    passes_->DrawOverlay(overlay);
}

void Renderer::DrawOverlayOnly(int width, int height, const DrawList& list) {
    passes_->Begin(width, height);
    passes_->Picture.Clear(Vector3(0));
    passes_->DrawOverlay(list);
}

void Renderer::Present(int windowWidth, int windowHeight, const Viewport& viewport) {
    const gl::Target& picture = passes_->Picture;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (viewport != Viewport{0, 0, windowWidth, windowHeight}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const int top = windowHeight - viewport.y;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Id());
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), viewport.x, top - viewport.height,
                      viewport.x + viewport.width, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Renderer::ReadPixels() {
    const gl::Target& picture = passes_->Picture;
    Bitmap bitmap(picture.Width(), picture.Height());
    picture.Bind();
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // GL's rows run from the bottom.
    const int rowBytes = bitmap.Width * Bitmap::kChannels;
    for (int y = 0; y < bitmap.Height / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + rowBytes, bitmap.At(0, bitmap.Height - 1 - y));
    }
    return bitmap;
}

void Renderer::Finish() {
    glFinish();
}

int Renderer::DrawCalls() const {
    return passes_->DrawCalls;
}

}  // namespace engine
