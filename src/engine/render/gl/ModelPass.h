#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

/// Draws lit, opaque models, all instances of one in a single call. Every frame of a model's clips lies in a texture,
/// one texel for each vertex, so that animating costs the vertex shader one fetch.
///
/// A pixel's alpha is its layer, for `InkPass`: from 0 on the nearest instance to just below 1 on the farthest, and 1
/// on scenery.
class ModelPass {
public:
    explicit ModelPass(int& drawCalls);

    void Draw(const Matrix4& viewProjection, std::span<const RenderQueue::Batch> batches);
    void Draw(const Matrix4& viewProjection, std::span<const RenderQueue::Scenery> sceneries);

private:
    struct Mesh {
        std::weak_ptr<const Model> Owner;  ///< Tells a model from a dead one that had its address.
        VertexArray Layout;
        Buffer Vertices;
        Buffer Indices;
        Buffer Instances;
        TextureName Frames;
        std::optional<TextureName> Picture;
        int VertexCount = 0;
        int IndexCount = 0;
    };

    struct Instance {
        std::array<Vector4, 3> WorldRows;
        Color Tint;
        float Bleach;  ///< How far the model's own hues give way to the tint's.
        float FirstTexel;
        float Layer;
    };

    void Begin(const Matrix4& viewProjection) const;
    [[nodiscard]] const Mesh& MeshOf(const Model& model);
    void AddInstance(const Matrix4& world, const Color& tint, int firstTexel, float layer);
    void DrawInstances(const Mesh& mesh);

    int& drawCalls_;
    bool isSoftware_;
    Program plain_;
    Program textured_;
    std::unordered_map<const Model*, Mesh> meshes_;
    std::vector<Instance> instances_;
};

}  // namespace engine::gl
