/*
 * Turns a finished figure into the bytes of one binary glTF file. A `Writer` fills a tinygltf
 * model: the skeleton first, then the node that carries the mesh, then up to three primitives and
 * the animations. Vertex data, keys and the picture all go through `AddView` into a single buffer,
 * and the parts refer to each other by the index that `Append` returns. Everything spatial is
 * mirrored in x on its way in, so positions, normals, winding, bones and keys must stay in step.
 */
#include "bake/models/Glb.h"

#include <tiny_gltf.h>

#include <sstream>

#include "engine/core/Error.h"
#include "engine/render/Model.h"

namespace bake::models {
namespace {

using engine::Vector4;

constexpr const char* kUnlit = "KHR_materials_unlit";
/// glTF is right-handed: our world mirrored in x.
constexpr Vector3 kMirror{-1, 1, 1};

template <class T>
int Append(std::vector<T>& items, T item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

// The result type comes from an unevaluated `convert(items[0])`, so an empty list is fine too.
template <class T, class F>
auto Map(const std::vector<T>& items, F convert) {
    std::vector<decltype(convert(items[0]))> converted;
    converted.reserve(items.size());
    for (const T& item : items) converted.push_back(convert(item));
    return converted;
}

std::vector<double> ToDoubles(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

// glTF takes vertex colours as linear, so red, green and blue are raised to the gamma while alpha
// keeps the exponent 1. The result fills 16 bits: an alpha of 0.2 becomes 13107, and 1 becomes
// 65535. Shades must lie within 0 to 1 to fit.
glm::u16vec4 LinearColor(const Vertex& vertex) {
    return glm::round(glm::pow(vertex.Shade, Vector4(Vector3(engine::Model::kGamma), 1)) * 65535.0f);
}

class Writer {
public:
    explicit Writer(const Figure& figure) : figure_(figure) {
        gltf_.asset.version = "2.0";
        gltf_.asset.generator = "varantis-bake";
        gltf_.asset.extras = tinygltf::Value(tinygltf::Value::Object{
            {"shadow", tinygltf::Value(double{figure.ShadowRadius})}, {"inFront", tinygltf::Value(figure.IsInFront)}});
        // The one buffer, mesh and scene are made up front, because the other methods address each
        // of them as index 0.
        gltf_.buffers.emplace_back();
        gltf_.meshes.emplace_back();
        gltf_.scenes.emplace_back();
        gltf_.defaultScene = 0;
    }

    std::string Write() {
        tinygltf::Node body;
        body.name = figure_.Name;
        body.mesh = 0;
        // This has to come before the body is appended: the bones need the node indices from 0 on,
        // and the body takes the one after them.
        if (!figure_.Bones.empty()) body.skin = AddSkeleton();
        gltf_.scenes[0].nodes.push_back(Append(gltf_.nodes, body));
        AddPrimitive(figure_.Lit, true, {});
        AddPrimitive(figure_.Glowing, false, {});
        AddPrimitive(figure_.Ground, false, figure_.GroundPng);
        for (const Clip& clip : figure_.Clips) AddAnimation(clip);

        std::ostringstream file;
        tinygltf::TinyGLTF writer;
        writer.SetImageWriter(nullptr, nullptr);  // The picture is a PNG already.
        // The flags ask for no pretty printing and for the binary container.
        writer.WriteGltfSceneToStream(&gltf_, file, false, true);
        return file.str();
    }

private:
    // Copies the bytes to the end of the buffer and pads it to a multiple of four, so that the
    // next view starts aligned for floats and 32-bit indices. The padding is not part of the view:
    // 5 bytes at offset 0 give a length of 5, and the next view starts at 8.
    int AddView(const void* bytes, std::size_t size) {
        std::vector<unsigned char>& data = gltf_.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = size;
        const auto* first = static_cast<const unsigned char*>(bytes);
        data.insert(data.end(), first, first + size);
        data.resize((data.size() + 3) / 4 * 4);
        return Append(gltf_.bufferViews, view);
    }

    // Stores the items as they lie in memory, so the size of `T` must equal that of `type` times
    // `componentType`. The new accessor is the last in the list, which callers rely on when they
    // set its bounds or its normalized flag right afterwards.
    template <class T>
    int AddAccessor(const std::vector<T>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(items.data(), items.size() * sizeof(T));
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Append(gltf_.accessors, accessor);
    }

    // glTF requires bounds on positions. They are taken after the mirror, which swaps the ends of
    // x: a range of 1 to 3 becomes -3 to -1. The mesh must have at least one vertex.
    int AddPositions(const Mesh& mesh) {
        const auto positions = Map(mesh.Vertices, [](const Vertex& vertex) { return vertex.Position * kMirror; });
        Vector3 low = positions.front();
        Vector3 high = low;
        for (const Vector3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int accessor = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        gltf_.accessors.back().minValues = ToDoubles(low);
        gltf_.accessors.back().maxValues = ToDoubles(high);
        return accessor;
    }

    int AddMaterial(bool isLit, const std::string& png) {
        tinygltf::Material material;
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (!isLit) {
            material.extensions[kUnlit] = tinygltf::Value(tinygltf::Value::Object());
            // Assigned rather than appended, so the extension is listed once however many unlit
            // materials there are.
            gltf_.extensionsUsed = {kUnlit};
        }
        if (!png.empty()) {
            tinygltf::Image image;
            image.mimeType = "image/png";
            // The picture is embedded as a view of the buffer, without an address of its own.
            image.bufferView = AddView(png.data(), png.size());
            tinygltf::Texture texture;
            texture.source = Append(gltf_.images, image);
            material.pbrMetallicRoughness.baseColorTexture.index = Append(gltf_.textures, texture);
        }
        return Append(gltf_.materials, material);
    }

    void AddPrimitive(const Mesh& mesh, bool isLit, const std::string& png) {
        // An empty mesh adds neither a primitive nor a material, and `AddPositions` could not take
        // its bounds.
        if (mesh.Indices.empty()) return;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(isLit, png);

        std::vector<std::uint32_t> indices = mesh.Indices;  // The mirror turns every triangle over.
        // Swapping two corners restores the outward side: 0, 1, 2 becomes 1, 0, 2. The number of
        // indices must be a multiple of three.
        for (std::size_t first = 0; first < indices.size(); first += 3) std::swap(indices[first], indices[first + 1]);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

        const auto add = [&](const char* name, int type, auto read, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
            primitive.attributes[name] = AddAccessor(Map(mesh.Vertices, read), type, componentType);
        };
        primitive.attributes["POSITION"] = AddPositions(mesh);
        add("NORMAL", TINYGLTF_TYPE_VEC3, [](const Vertex& vertex) { return vertex.Normal * kMirror; });
        add("COLOR_0", TINYGLTF_TYPE_VEC4, LinearColor, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        // Applies to the colours just added, so it must stay directly after them. It makes readers
        // map 65535 to 1.
        gltf_.accessors.back().normalized = true;
        if (!png.empty()) add("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](const Vertex& vertex) { return vertex.Uv; });
        if (!figure_.Bones.empty()) {
            // Each vertex follows exactly one bone, with the full weight in the first of four
            // slots. The index is stored in a byte, so bones must be numbered below 256.
            add(
                "JOINTS_0", TINYGLTF_TYPE_VEC4, [](const Vertex& vertex) { return glm::u8vec4(vertex.Bone, 0, 0, 0); },
                TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            add("WEIGHTS_0", TINYGLTF_TYPE_VEC4, [](const Vertex&) { return Vector4(1, 0, 0, 0); });
        }
        gltf_.meshes[0].primitives.push_back(primitive);
    }

    // Node translations are relative to the parent, while bones hold positions in the model. With
    // a parent at (0, 1, 0), a bone at (0, 3, 0) rests at (0, 2, 0). Plain subtraction is enough
    // because the rest pose has no rotation or scale.
    [[nodiscard]] Vector3 RestOffset(const Bone& bone) const {
        return bone.Position - (bone.Parent < 0 ? Vector3(0) : figure_.Bones[bone.Parent].Position);
    }

    /// The bones become the first nodes, so a bone's index is its node's.
    int AddSkeleton() {
        tinygltf::Skin skin;
        std::vector<Matrix4> inverseBinds;
        // Parents must come before their children, because a child is entered in its parent's
        // node, which has to exist by then. Bones without a parent go straight into the scene.
        for (const Bone& bone : figure_.Bones) {
            tinygltf::Node node;
            node.name = bone.Name;
            node.translation = ToDoubles(RestOffset(bone) * kMirror);
            skin.joints.push_back(Append(gltf_.nodes, node));
            (bone.Parent < 0 ? gltf_.scenes[0].nodes : gltf_.nodes[bone.Parent].children).push_back(skin.joints.back());
            // With only translations at rest, the inverse is the negated position: a bone at (2,
            // 1, 0) is mirrored to (-2, 1, 0), and its inverse bind moves by (2, -1, 0).
            inverseBinds.push_back(engine::ComposeMatrix(-bone.Position * kMirror, engine::kNoRotation, Vector3(1)));
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
        return Append(gltf_.skins, skin);
    }

    /// The name of the node's property, and the accessor of its values.
    std::pair<const char*, int> AddKeys(const Track& track) {
        const Bone& bone = figure_.Bones[track.Bone];
        // Factors along the axes are the same in a mirrored world, so they go in unchanged.
        if (track.Changes == Track::Kind::Grow) return {"scale", AddAccessor(track.Frames, TINYGLTF_TYPE_VEC3)};
        if (track.Changes == Track::Kind::Move) {
            // An animated translation replaces the node's own, so the rest offset is added to each
            // key. At rest (0, 2, 0) with scale 0.5, a move of (1, 0, 0) gives (0.5, 2, 0),
            // mirrored to (-0.5, 2, 0).
            const auto place = [&](Vector3 move) { return (RestOffset(bone) + move * bone.Scale) * kMirror; };
            return {"translation", AddAccessor(Map(track.Frames, place), TINYGLTF_TYPE_VEC3)};
        }
        const auto turn = [](Vector3 degrees) {
            const engine::Quaternion rotation = engine::FromEuler(degrees);
            // Mirroring in x keeps turns about x and reverses those about y and z.
            return Vector4(rotation.x, -rotation.y, -rotation.z, rotation.w);
        };
        return {"rotation", AddAccessor(Map(track.Frames, turn), TINYGLTF_TYPE_VEC4)};
    }

    void AddAnimation(const Clip& clip) {
        // glTF has no empty animation, and leaving one out would renumber the rest.
        if (clip.Tracks.empty()) throw engine::Error("The clip {} of {} moves nothing", clip.Name, figure_.Name);
        std::vector<float> times(clip.FrameCount);
        for (std::size_t frame = 0; frame < times.size(); ++frame) {
            times[frame] = static_cast<float>(frame) / engine::Model::kFramesPerSecond;
        }
        tinygltf::AnimationSampler sampler;
        sampler.input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        // glTF requires bounds on key times as well. For a clip without frames, `at` throws here.
        gltf_.accessors.back().minValues = {times.at(0)};
        gltf_.accessors.back().maxValues = {times.back()};

        tinygltf::Animation animation;
        animation.name = clip.Name;
        for (const Track& track : clip.Tracks) {
            tinygltf::AnimationChannel channel;
            // Each channel gets its own copy of the sampler, which shares the times and differs in
            // its output. A track therefore needs as many frames as its clip.
            std::tie(channel.target_path, sampler.output) = AddKeys(track);
            // A bone's index serves as its node's, as `AddSkeleton` arranges.
            channel.target_node = track.Bone;
            channel.sampler = Append(animation.samplers, sampler);
            animation.channels.push_back(channel);
        }
        gltf_.animations.push_back(animation);
    }

    // Held by reference, so the figure must outlive the writer.
    const Figure& figure_;
    tinygltf::Model gltf_;
};

}  // namespace

std::string WriteGlb(const Figure& figure) {
    return Writer(figure).Write();
}

}  // namespace bake::models
