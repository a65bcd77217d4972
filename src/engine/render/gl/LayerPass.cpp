#include "engine/render/gl/LayerPass.h"

namespace engine::gl {
namespace {

// One triangle that covers the target.
constexpr const char* kVertexShader = R"(
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D layer;
out vec4 pixel;

void main() {
    pixel = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
})";

}  // namespace

LayerPass::LayerPass(int& drawCalls) : drawCalls_(drawCalls), program_(kVertexShader, kFragmentShader) {}

void LayerPass::Draw(const Target& layer) {
    program_.Use();
    glBindVertexArray(layout_.Id());
    glBindTexture(GL_TEXTURE_2D, layer.ColorTexture());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // As the quads blend: the picture's own alpha stays 1.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

}  // namespace engine::gl
