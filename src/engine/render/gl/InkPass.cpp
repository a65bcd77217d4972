/*
 * Redraws a finished picture through one triangle and mixes ink into the pixels that have a nearer
 * neighbour. Alpha serves as the distance: of the four direct neighbours, those whose alpha is
 * smaller by at least 0.002 count. One of them gives 36 percent ink, two give 72, and more stop at
 * 74.
 */
#include "engine/render/gl/InkPass.h"

namespace engine::gl {
namespace {

// One triangle that covers the target.
constexpr const char* kVertexShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// A pixel darkens with each neighbour that lies in front of it.
constexpr const char* kFragmentShader = R"(
uniform sampler2D source;
in vec2 uv;
out vec4 pixel;

const vec3 kInk = vec3(0.12, 0.08, 0.08);

void main() {
    vec4 own = texture(source, uv);
    vec4 around = vec4(textureOffset(source, uv, ivec2(1, 0)).a, textureOffset(source, uv, ivec2(-1, 0)).a,
                       textureOffset(source, uv, ivec2(0, 1)).a, textureOffset(source, uv, ivec2(0, -1)).a);
    float inFront = dot(step(around, vec4(own.a - 0.002)), vec4(1.0));
    pixel = vec4(mix(own.rgb, kInk, min(inFront * 0.36, 0.74)), 1.0);
})";

}  // namespace

// The counter is held by reference and must outlive the pass.
InkPass::InkPass(int& drawCalls) : drawCalls_(drawCalls), program_(kVertexShader, kFragmentShader) {}

void InkPass::Draw(const Target& source) {
    program_.Use();
    glBindVertexArray(layout_.Id());
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    // The shader's output replaces the target whole, whatever colour or depth is there.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

}  // namespace engine::gl
