#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/gl/LayerPass.h"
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
    gl::LayerPass Layers{DrawCalls};
    gl::Target Picture{1, 1};
    std::vector<gl::Target> LayerPictures;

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

    [[nodiscard]] Matrix4 PixelsToClip() const {
        return glm::ortho(0.0f, static_cast<float>(Picture.Width()), static_cast<float>(Picture.Height()), 0.0f);
    }

    /// Draws `count` runs from `first`, whose quads begin at `quad`, into the bound target.
    void DrawRuns(const DrawList& list, std::size_t first, std::size_t count, std::size_t quad, bool intoLayer) {
        const Matrix4 pixelsToClip = PixelsToClip();
        for (const DrawList::Run& run : std::span(list.Runs()).subspan(first, count)) {
            Clip(run.Clip);
            Quads.Begin(pixelsToClip, intoLayer);
            for (std::size_t i = 0; i < run.QuadCount; ++i) Quads.Add(list.Quads()[quad++]);
            Quads.Flush();
            if (run.Hosted) World.DrawHosted(*run.Hosted, pixelsToClip * HostedToPixels(run.HostedTransform));
        }
    }

    /// Draws each layer of the list into a picture of its own, to be laid over the frame by `DrawOverlay`.
    void DrawLayers(const DrawList& list) {
        while (LayerPictures.size() < list.Layers().size()) LayerPictures.emplace_back(1, 1);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
        for (std::size_t i = 0; i < list.Layers().size(); ++i) {
            const DrawList::Layer& layer = list.Layers()[i];
            gl::Target& picture = LayerPictures[i];
            picture.Resize(Picture.Width(), Picture.Height());
            picture.Bind();
            // Only its band is cleared, drawn and laid over the frame.
            Clip(layer.Band);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            DrawRuns(list, layer.FirstRun, layer.RunCount, layer.FirstQuad, true);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    /// Into the picture, the list with its layers, which `DrawLayers` has drawn, laid over it at their places.
    void DrawOverlay(const DrawList& list) {
        Picture.Bind();
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
        std::size_t quad = 0;
        for (std::size_t run = 0; run < list.Runs().size();) {
            const int layer = list.Runs()[run].Layer;
            if (layer >= 0) {
                const DrawList::Layer& ahead = list.Layers()[static_cast<std::size_t>(layer)];
                Clip(ahead.Band);
                Layers.Draw(LayerPictures[static_cast<std::size_t>(layer)]);
                for (; run < ahead.FirstRun + ahead.RunCount; ++run) quad += list.Runs()[run].QuadCount;
                continue;
            }
            DrawRuns(list, run, 1, quad, false);
            quad += list.Runs()[run++].QuadCount;
        }
        glDisable(GL_SCISSOR_TEST);
    }
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height, const DrawList& overlay) {
    passes_->Begin(width, height);
    // Every new picture goes to the atlas before anything that reads it is queued, so no upload waits for a draw.
    passes_->Quads.Warm(overlay.Quads());
    // The layers are drawn while the world still is, and not alone after it.
    const auto drawLayers = [&] { passes_->DrawLayers(overlay); };
    if (const Camera* camera = Camera::Main()) {
        passes_->World.Draw(*camera, passes_->Picture, drawLayers);
    } else {
        passes_->Picture.Clear(kInk);
        drawLayers();
    }
    passes_->DrawOverlay(overlay);
}

void Renderer::DrawOverlayOnly(int width, int height, const DrawList& list) {
    passes_->Begin(width, height);
    passes_->Quads.Warm(list.Quads());
    passes_->Picture.Clear(Vector3(0));
    passes_->DrawLayers(list);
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
