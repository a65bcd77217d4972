/*
 * Gathers blended quads on the CPU and sends them to GL in batches. `Begin` sets the program, the
 * vertex array and the blending; each `Add` asks `Prepare` for the picture's place in the atlas
 * and appends four vertices; `Flush` draws what is pending. `Prepare` also flushes by itself when
 * the sheet changes, the buffer is full or the atlas must be cleared. Because `Flush` relies on
 * the state from `Begin`, no other pass may draw between the two.
 */
#include "engine/render/gl/QuadPass.h"

#include <array>

namespace engine::gl {
namespace {

// At four vertices each this makes 131072 vertices, more than 16-bit indices can reach, hence the
// 32-bit ones.
constexpr std::uint32_t kMaxQuads = 1 << 15;

constexpr const char* kVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 light;
layout(location = 3) in float grey;
out vec3 uvAndGrey;
flat out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uvAndGrey = vec3(uv, grey);
    tint = light;
})";

// The grey weights sum to 1, so white stays white. `tint` can be flat because the four corners of
// a quad carry the same light.
constexpr const char* kFragmentShader = R"(
uniform sampler2D sheet;
in vec3 uvAndGrey;
flat in vec4 tint;
out vec4 pixel;

void main() {
    pixel = texture(sheet, uvAndGrey.xy) * tint;
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.30, 0.59, 0.11))), uvAndGrey.z);
})";

// Adding a half rounds to the nearest byte: 0.5 becomes 127.5, then 128, while 1 becomes 255.5 and
// is cut to 255. The clamp keeps values beyond the range from wrapping.
std::array<std::uint8_t, 4> ToBytes(Vector4 color) {
    const Vector4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(scaled.x), static_cast<std::uint8_t>(scaled.y),
            static_cast<std::uint8_t>(scaled.z), static_cast<std::uint8_t>(scaled.w)};
}

}  // namespace

QuadPass::QuadPass(int& drawCalls) : drawCalls_(drawCalls), program_(kVertexShader, kFragmentShader) {
    std::vector<std::uint32_t> indices;
    // Quad 0 uses 0, 1, 2 and 0, 2, 3; quad 1 uses 4, 5, 6 and 4, 6, 7. The pattern never changes,
    // so it is uploaded once, and the vertex array remembers the index buffer.
    for (std::uint32_t first = 0; first < kMaxQuads * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBindVertexArray(layout_.Id());
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Light));
    SetAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Grey));
}

void QuadPass::Begin(const Matrix4& viewProjection, bool intoLayer) {
    vertices_.clear();
    program_.Use();
    program_.Set("viewProjection", viewProjection);
    glBindVertexArray(layout_.Id());
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Colours are premultiplied, so the source factor is one. In a layer, a coverage of 0.5 over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glEnable(GL_BLEND);
    // The picture's own alpha stays 1, so that a compositor never shows the desktop through it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, intoLayer ? GL_ONE : GL_ZERO,
                        intoLayer ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

void QuadPass::Warm(const std::vector<DrawList::Quad>& quads) {
    uses_.clear();
    for (const DrawList::Quad& quad : quads) uses_.push_back({quad.Picture.get(), quad.Minification});
    atlas_.Warm(uses_);
}

void QuadPass::Warm(const std::vector<RenderQueue::EffectQuad>& quads) {
    uses_.clear();
    for (const RenderQueue::EffectQuad& quad : quads) uses_.push_back({quad.Picture, 1});
    atlas_.Warm(uses_);
}

void QuadPass::Add(const DrawList::Quad& quad) {
    const Atlas::Place place = Prepare(quad.Picture.get(), quad.Minification);
    const Color& tint = quad.Look.Tint;
    // An additive quad has alpha 0, so blending keeps all of what lies behind and adds the light.
    // A tint of (1, 0.5, 0, 0.5) becomes the bytes (128, 64, 0, 128), or (128, 64, 0, 0) if
    // additive.
    const auto light = ToBytes({tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, quad.Look.Additive ? 0 : tint.a});
    for (std::size_t i = 0; i < 4; ++i) {
        vertices_.push_back({Vector3(quad.Corners[i], 0), place.UvOrigin + quad.Uvs[i] * place.UvSize, light,
                             quad.Look.Greyed ? 1.0f : 0.0f});
    }
}

void QuadPass::Add(const RenderQueue::EffectQuad& quad) {
    const Atlas::Place place = Prepare(quad.Picture, 1);
    const auto light = ToBytes(quad.Light);
    const std::array<Vector2, 4> uvs{{{quad.Left, 0}, {quad.Right, 0}, {quad.Right, 1}, {quad.Left, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices_.push_back({quad.Corners[i], place.UvOrigin + uvs[i] * place.UvSize, light, 0});
    }
}

void QuadPass::Flush() {
    if (vertices_.empty()) return;
    Upload<Vertex>(GL_ARRAY_BUFFER, vertexBuffer_, vertices_, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, sheet_);
    // Three quads hold 12 vertices: the highest index is 11, and 18 indices are drawn.
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(vertices_.size() - 1),
                        static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

Atlas::Place QuadPass::Prepare(const Texture* picture, float minification) {
    std::optional<Atlas::Place> place = atlas_.Find(picture, minification);
    if (!place) {
        // Pending quads hold coordinates into the present sheets, so they must be drawn before the
        // atlas is cleared.
        Flush();
        atlas_.Clear();
        place = atlas_.Find(picture, minification);
    }
    // `sheet_` still names the sheet of the pending quads here, and `Flush` binds it, so it may
    // change only afterwards. If the second search failed too, `value()` throws.
    if (place.value().Sheet != sheet_ || vertices_.size() == std::size_t{kMaxQuads} * 4) Flush();
    sheet_ = place->Sheet;
    return *place;
}

}  // namespace engine::gl
