#pragma once

#include <array>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Model;
class Texture;

/// One copy of a model in one frame. All copies of a model share a draw call.
struct ModelInstance {
    Vector3 Position{0, 0, 0};
    Quaternion Rotation{1, 0, 0, 0};
    float Scale = 1;
    int Clip = 0;
    float ClipTime = 0;  ///< Seconds into the clip. The caller wraps a looping clip; past the end it holds.
    /// Components up to 3 brighten, and a saturated tint shows on any colour. Alpha is the tint's strength: at 0 the
    /// model keeps its own colours.
    Color Tint{1, 1, 1, 1};
};

/// What one frame shows in 3D, gathered just before it is drawn. Models and textures must live until then.
class RenderQueue {
public:
    struct Batch {
        const Model* Mesh = nullptr;
        std::vector<ModelInstance> Instances;
    };

    struct Scenery {
        const Model* Mesh = nullptr;
        Matrix4 World{1};

        bool operator==(const Scenery&) const = default;
    };

    struct EffectQuad {
        const Texture* Picture = nullptr;
        std::array<Vector3, 4> Corners;  ///< Clockwise from the picture's top left.
        Vector4 Light{1, 1, 1, 1};       ///< Premultiplied: with alpha 0 the quad only adds light.
        float Left = 0;                  ///< The strip of the picture that is shown, in fractions of its width.
        float Right = 1;
        bool IsUnderfoot = false;  ///< Drawn between the scenery and the models; other quads show over both.
    };

    /// Empties the queue for a view whose camera has these axes.
    void Begin(Vector3 cameraRight, Vector3 cameraUp);

    void Add(const Model& model, const ModelInstance& instance);
    /// For what seldom changes: scenery is drawn once, finely, and that picture is reused until it or the camera moves.
    void AddScenery(const Model& model, const Matrix4& world);
    /// Drawn in the order given.
    void AddEffect(const EffectQuad& quad) { effects_.push_back(quad); }

    /// True for the first of a kind, in this frame, that asks for the square of ground of that size around `position`.
    [[nodiscard]] bool ClaimSpot(std::string_view kind, Vector3 position, float size);

    [[nodiscard]] Vector3 CameraRight() const { return cameraRight_; }
    [[nodiscard]] Vector3 CameraUp() const { return cameraUp_; }

    [[nodiscard]] std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
    [[nodiscard]] const std::vector<Scenery>& Sceneries() const { return scenery_; }
    [[nodiscard]] const std::vector<EffectQuad>& Effects() const { return effects_; }

private:
    Vector3 cameraRight_{1, 0, 0};
    Vector3 cameraUp_{0, 1, 0};
    std::vector<Batch> batches_;  ///< Those past `batchCount_` only keep their storage.
    std::size_t batchCount_ = 0;
    std::vector<Scenery> scenery_;
    std::vector<EffectQuad> effects_;
    std::unordered_set<std::size_t> claimedSpots_;
};

}  // namespace engine
