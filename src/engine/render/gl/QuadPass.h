#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Atlas.h"

namespace engine::gl {

/// Draws blended quads, of the interface and of effects alike. Quads share a draw call until the sheet changes.
class QuadPass {
public:
    explicit QuadPass(int& drawCalls);

    /// Decodes what these quads show for the first time, on all cores at once, before they are drawn one by one.
    void Warm(const std::vector<DrawList::Quad>& quads);
    void Warm(const std::vector<RenderQueue::EffectQuad>& quads);
    /// Starts a series of quads that ends with `Flush`. Depth testing and clipping are the caller's. Into a layer, the
    /// quads' coverage adds up in alpha, so that the layer can be laid over the picture later.
    void Begin(const Matrix4& viewProjection, bool intoLayer = false);
    void Add(const DrawList::Quad& quad);
    void Add(const RenderQueue::EffectQuad& quad);
    void Flush();

private:
    struct Vertex {
        Vector3 Position;
        Vector2 Uv;
        std::array<std::uint8_t, 4> Light;  ///< Premultiplied.
        float Grey;
    };

    [[nodiscard]] Atlas::Place Prepare(const Texture* picture, float minification);

    int& drawCalls_;
    Program program_;
    Atlas atlas_;
    std::vector<Atlas::Use> uses_;
    VertexArray layout_;
    Buffer vertexBuffer_;
    Buffer indexBuffer_;
    std::vector<Vertex> vertices_;
    GLuint sheet_ = 0;
};

}  // namespace engine::gl
