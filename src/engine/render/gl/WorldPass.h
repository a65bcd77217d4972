#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/gl/InkPass.h"
#include "engine/render/gl/ModelPass.h"
#include "engine/render/gl/QuadPass.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// Draws what the scenes hold: scenery, shadows, models, their ink lines and effects, in that order.
class WorldPass {
public:
    WorldPass(QuadPass& quads, int& drawCalls);

    /// Fills the target, and leaves it bound. `besides` runs as soon as the backdrop is in place, to draw what need not
    /// wait for the models; it may bind other targets and leave the scissor test off.
    void Draw(const Camera& camera, const Target& target, const std::function<void()>& besides = {});
    /// Draws one object over the bound target. `toClip` takes world units to GL's clip space.
    void DrawHosted(SceneObject& object, const Matrix4& toClip);

private:
    /// All that the picture of the scenery depends on, but for its size.
    struct BackdropKey {
        Matrix4 ViewProjection{0};
        Color Background{0};
        std::vector<RenderQueue::Scenery> Sceneries;

        bool operator==(const BackdropKey&) const = default;
    };

    void RefreshBackdrop(BackdropKey key, int width, int height);
    void AddShadows();
    void DrawModels(const Matrix4& viewProjection);
    void DrawEffects(const Matrix4& viewProjection, bool underfoot);

    QuadPass& quads_;
    ModelPass models_;
    InkPass ink_;
    RenderQueue queue_;
    std::shared_ptr<Texture> shadow_;
    BackdropKey backdropKey_;
    Target backdrop_{1, 1};
    Target uninked_{1, 1};
};

}  // namespace engine::gl
