/*
 * Draws batches of animated models and pieces of scenery, and leaves in each pixel's alpha a layer
 * that `InkPass` compares. A model is baked at its first draw: the positions of all its frames go
 * into a float texture that the vertex shader reads, so that instances in different poses share
 * one call. Both `Draw` overloads call `Begin`, then for each mesh ask `MeshOf`, fill `instances_`
 * and let `DrawInstances` draw and empty it.
 */
#include "engine/render/gl/ModelPass.h"

#include <algorithm>

#include "engine/render/Model.h"
#include "engine/render/Sun.h"
#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

constexpr int kFramesWidth = 1024;  // The shader's masks and shifts assume it.
constexpr GLint kFramesUnit = 1;
// Scenery has layer 1. The gap is wider than the 0.002 that `InkPass` asks for, so that even the
// farthest model is outlined against it.
constexpr float kFarthestLayer = 0.99f;
/// Models that stay in front are squeezed into this nearest part of the depth range.
constexpr float kInFrontDepthShare = 0.25f;
constexpr std::size_t kInstancesWorthAFlush = 16;

// The vertex number, added to the instance's first texel, finds the position: texel 2500 lies in
// column 452 of row 2. The texel's w holds the packed normal, and 0 there means unlit. The tint
// acts by its own alpha times that of the vertex colour, so a vertex with alpha 0 keeps its
// colour. The alpha put out is the layer.
constexpr const char* kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 toSun;
uniform highp sampler2D frames;
layout(location = 0) in vec4 color;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 row0;
layout(location = 3) in vec4 row1;
layout(location = 4) in vec4 row2;
layout(location = 5) in vec4 tint;
layout(location = 6) in float bleach;
layout(location = 7) in vec2 firstTexelAndLayer;
out vec4 shade;
#ifdef TEXTURED
out vec2 pictureUv;
#endif

const vec3 kBounce = vec3(0.46, 0.43, 0.44);
const vec3 kSky = vec3(0.70, 0.72, 0.80);
const vec3 kSun = vec3(0.56, 0.51, 0.38);

vec3 toWorld(vec4 v) {
    return vec3(dot(row0, v), dot(row1, v), dot(row2, v));
}

void main() {
    int at = int(firstTexelAndLayer.x) + gl_VertexID;
    vec4 texel = texelFetch(frames, ivec2(at & 1023, at >> 10), 0);
    gl_Position = viewProjection * vec4(toWorld(vec4(texel.xyz, 1.0)), 1.0);

    int bits = int(texel.w);
    vec3 normal = toWorld(vec4(vec3(ivec3(bits, bits >> 8, bits >> 16) & 255) - 128.0, 0.0));
    normal *= inversesqrt(dot(normal, normal));
    vec3 light = mix(kBounce, kSky, normal.y * 0.5 + 0.5) + kSun * max(dot(normal, toSun), 0.0);

    float share = tint.a * color.a;
    vec3 bleached = mix(color.rgb, vec3(0.62 + 0.2 * color.g), bleach);
    light = bits == 0 ? vec3(1.0) : light + 0.25 * bleach * share;
    shade = vec4(mix(color.rgb, bleached * tint.rgb, share) * light, firstTexelAndLayer.y);
#ifdef TEXTURED
    pictureUv = uv;
#endif
})";

// Only the picture's rgb is used, since the alpha must stay the layer.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
out vec4 pixel;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 pictureUv;
#endif

void main() {
    pixel = shade;
#ifdef TEXTURED
    pixel.rgb *= texture(picture, pictureUv).rgb;
#endif
})";

struct Vertex {
    Vector4 Albedo;
    Vector2 Uv;
};

/// Three bytes, which a float holds exactly; 0 for no normal.
float PackNormal(Vector3 normal) {
    if (normal == Vector3(0)) return 0;
    // Components from -1 to 1 become 1 to 255, so no real normal packs to 0. Straight up, (0, 1,
    // 0), gives the bytes 128, 255 and 128. The vertex shader undoes this by subtracting 128 and
    // normalizing.
    const Vector3 bytes = glm::round(normal * 127.0f + 128.0f);
    return bytes.x + bytes.y * 256 + bytes.z * 65536;
}

// Frames lie one after another, each as long as the model's vertex count. The extra row takes the
// remainder and keeps the texture from being empty; with exactly 1024 positions it is spare.
TextureName UploadFrames(const Model::Geometry& geometry) {
    const int rows = static_cast<int>(geometry.Positions.size()) / kFramesWidth + 1;
    std::vector<Vector4> texels(static_cast<std::size_t>(rows) * kFramesWidth);
    for (std::size_t i = 0; i < geometry.Positions.size(); ++i) {
        texels[i] = {geometry.Positions[i], PackNormal(geometry.Normals[i])};
    }
    return MakeTexture(kFramesWidth, rows, GL_RGBA32F, GL_FLOAT, GL_NEAREST, texels.data());
}

// 0 for greys and 1 where a channel is 0: (1, 0.2, 0.2) gives 0.8. Black is caught first, as it
// would divide by 0.
float Saturation(const Color& color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    return high > 0 ? 1 - low / high : 0;
}

/// A tint multiplies light, and we shade in the screen's gamma. A pure colour that does not brighten is a flash, and
/// is paled so that red shows on a red coat; black keeps a trace of the figure.
Color ShownTint(const Color& tint) {
    if (tint == Color(1)) return tint;
    // Negative channels are raised to 0, because a power of a negative number is undefined here.
    const Vector3 shown = glm::pow(glm::max(Vector3(tint), 0.0f), Vector3(1 / Model::kGamma));
    const float peak = std::max({tint.r, tint.g, tint.b});
    if (peak > 1) return {shown, tint.a};
    const float saturation = Saturation(tint);
    // Pure red comes out as (1.5, 0.675, 0.675) and black as (0.2, 0.2, 0.2).
    return {glm::mix(shown, Vector3(1), glm::mix(0.2f, 0.45f, saturation)) * (1 + 0.5f * saturation), tint.a};
}

/// Grows with the distance from the camera.
float DepthOf(const Matrix4& viewProjection, const ModelInstance& instance) {
    // Measured once, at the instance's position, so that a whole model shares one layer and gets
    // no lines within itself.
    return (viewProjection * Vector4(instance.Position, 1)).z;
}

std::pair<float, float> DepthRange(const Matrix4& viewProjection, std::span<const RenderQueue::Batch> batches) {
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();
    for (const RenderQueue::Batch& batch : batches) {
        for (const ModelInstance& instance : batch.Instances) {
            const float depth = DepthOf(viewProjection, instance);
            nearest = std::min(nearest, depth);
            farthest = std::max(farthest, depth);
        }
    }
    return {nearest, farthest};
}

}  // namespace

// llvmpipe is Mesa's software renderer, for which `DrawInstances` flushes early. Both programs
// share their sources; the define adds the picture.
ModelPass::ModelPass(int& drawCalls)
    : drawCalls_(drawCalls),
      isSoftware_(std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")),
      plain_(kVertexShader, kFragmentShader),
      textured_(kVertexShader, kFragmentShader, "#define TEXTURED\n") {}

void ModelPass::Draw(const Matrix4& viewProjection, std::span<const RenderQueue::Batch> batches) {
    Begin(viewProjection);
    const auto [nearest, farthest] = DepthRange(viewProjection, batches);
    // Spreads the models from layer 0 to 0.99: between depths 10 and 30, one at 20 gets 0.495. The
    // lower bound keeps a lone model, whose range is 0, from dividing by 0.
    const float layersPerDepth = kFarthestLayer / std::max(farthest - nearest, 1e-3f);
    for (const RenderQueue::Batch& batch : batches) {
        const Mesh& mesh = MeshOf(*batch.Mesh);
        const float depthShare = batch.Mesh->IsInFront() ? kInFrontDepthShare : 1;
        glDepthRangef(0, depthShare);
        for (const ModelInstance& instance : batch.Instances) {
            // Frame 5 of a mesh with 300 vertices starts at texel 1500. The layer shrinks by the
            // same share as the depth range, so models in front stay below 0.25.
            AddInstance(ComposeMatrix(instance.Position, instance.Rotation, Vector3(instance.Scale)), instance.Tint,
                        batch.Mesh->FrameAt(instance.Clip, instance.ClipTime) * mesh.VertexCount,
                        (DepthOf(viewProjection, instance) - nearest) * layersPerDepth * depthShare);
        }
        DrawInstances(mesh);
    }
    // The depth range is GL state that outlives this call, so later draws need it whole again.
    glDepthRangef(0, 1);
}

void ModelPass::Draw(const Matrix4& viewProjection, std::span<const RenderQueue::Scenery> sceneries) {
    Begin(viewProjection);
    for (const RenderQueue::Scenery& scenery : sceneries) {
        const Mesh& mesh = MeshOf(*scenery.Mesh);
        // Scenery stands still at frame 0, untinted, in the farthest layer.
        AddInstance(scenery.World, Color(1), 0, 1);
        DrawInstances(mesh);
    }
}

void ModelPass::Begin(const Matrix4& viewProjection) const {
    // Both programs are set up here, because the choice between them falls only at each mesh.
    for (const Program* program : {&plain_, &textured_}) {
        program->Use();
        program->Set("viewProjection", viewProjection);
        program->Set("toSun", glm::normalize(kToSun));
        program->Set("frames", kFramesUnit);
    }
    // Alpha is a layer here and not coverage, so blending would mix up the colours.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Callers draw with the mesh before they ask for the next one, since a later call may drop meshes
// whose models have died.
const ModelPass::Mesh& ModelPass::MeshOf(const Model& model) {
    if (const auto found = meshes_.find(&model); found != meshes_.end() && !found->second.Owner.expired()) {
        return found->second;
    }
    // This also removes a dead model's mesh at this same address, so that the new one starts
    // empty.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.Owner.expired(); });

    const Model::Geometry geometry = model.Bake();
    Mesh& mesh = meshes_[&model];
    // The model must be owned by a shared pointer. Otherwise the owner counts as expired and the
    // model is baked again at each draw.
    mesh.Owner = model.weak_from_this();
    mesh.VertexCount = static_cast<int>(geometry.Colors.size());
    mesh.IndexCount = static_cast<int>(geometry.Indices.size());
    mesh.Frames = UploadFrames(geometry);
    if (geometry.Picture) mesh.Picture = MakeTexture(geometry.Picture->Decode());

    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < geometry.Colors.size(); ++i) vertices.push_back({geometry.Colors[i], geometry.Uvs[i]});
    // Bound first, because the vertex array records the index buffer and the attributes that
    // follow.
    glBindVertexArray(mesh.Layout.Id());
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices, geometry.Indices, GL_STATIC_DRAW);
    Upload<Vertex>(GL_ARRAY_BUFFER, mesh.Vertices, vertices, GL_STATIC_DRAW);
    SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Albedo));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Instances.Id());
    // The rows must stay at the start of `Instance`. From here on the attributes advance once per
    // instance, not per vertex.
    for (GLuint row = 0; row < 3; ++row) SetAttribute(2 + row, 4, GL_FLOAT, sizeof(Instance), row * sizeof(Vector4), 1);
    SetAttribute(5, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, Tint), 1);
    SetAttribute(6, 1, GL_FLOAT, sizeof(Instance), offsetof(Instance, Bleach), 1);
    // One vec2 reads the first texel and the layer together, so the two must stay neighbours in
    // `Instance`.
    SetAttribute(7, 2, GL_FLOAT, sizeof(Instance), offsetof(Instance, FirstTexel), 1);
    return mesh;
}

void ModelPass::AddInstance(const Matrix4& world, const Color& tint, int firstTexel, float layer) {
    // GLM stores columns, so the transpose makes rows reachable by index. The fourth row of an
    // affine matrix is 0, 0, 0, 1 and is left out.
    const Matrix4 rows = glm::transpose(world);
    instances_.push_back(
        {{rows[0], rows[1], rows[2]}, ShownTint(tint), Saturation(tint), static_cast<float>(firstTexel), layer});
}

void ModelPass::DrawInstances(const Mesh& mesh) {
    (mesh.Picture ? textured_ : plain_).Use();
    glActiveTexture(GL_TEXTURE0 + kFramesUnit);
    glBindTexture(GL_TEXTURE_2D, mesh.Frames.Id());
    // Unit 0 is left active, which other passes rely on when they bind a texture without choosing
    // a unit.
    glActiveTexture(GL_TEXTURE0);
    if (mesh.Picture) glBindTexture(GL_TEXTURE_2D, mesh.Picture->Id());

    glBindVertexArray(mesh.Layout.Id());
    Upload<Instance>(GL_ARRAY_BUFFER, mesh.Instances, instances_, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances_.size()));
    ++drawCalls_;
    // The software renderer shades vertices on this thread and pixels on others, which start only at a flush.
    if (isSoftware_ && instances_.size() >= kInstancesWorthAFlush) glFlush();
    // The next mesh adds to the same list, and would otherwise draw these instances again.
    instances_.clear();
}

}  // namespace engine::gl
