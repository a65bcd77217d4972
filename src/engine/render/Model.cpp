/*
 * Turns a binary glTF file into triangles with every frame of its clips posed in advance. FromGlb
 * parses the file, reads the animation tracks and counts each clip's frames; file and tracks stay
 * in Source for Bake. Bake first appends what the frames share, through ReadPiece, then samples
 * the tracks through Pose for one frame after another and lets the pieces append their positions
 * and normals. FrameAt counts frames in the same order, so the two must change together.
 */
#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/core/Error.h"
#include "engine/render/SharedAssets.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Gltf = tinygltf::Model;
using Values = std::vector<Vector4>;

template <class T>
const T& At(const std::vector<T>& items, auto index) {
    // A negative index, which tinygltf leaves for an absent reference, turns into a huge one and
    // throws as well.
    if (static_cast<std::size_t>(index) >= items.size()) throw Error("The model refers to something that it lacks");
    return items[static_cast<std::size_t>(index)];
}

template <class T>
float ReadAs(const unsigned char* bytes, bool isFraction) {
    // Copied, because the bytes need not be aligned for T. As a fraction, the byte 51 is 51 / 255
    // = 0.2.
    T value{};
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (isFraction ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
        default: throw Error("The model holds numbers of the unknown type {}", accessor.componentType);
    }
}

/// An accessor's items, filled up from (0, 0, 0, 1). A matrix takes four values.
Values Read(const Gltf& gltf, int index) {
    const tinygltf::Accessor& accessor = At(gltf.accessors, index);
    const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& data = At(gltf.buffers, view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    const int stride = accessor.ByteStride(view);

    Values values;
    std::size_t at = view.byteOffset + accessor.byteOffset;
    for (std::size_t item = 0; item < accessor.count; ++item, at += stride) {
        // The position is tested before the subtraction, which would wrap around if it lay past
        // the end.
        if (stride <= 0 || at > data.size() || data.size() - at < static_cast<std::size_t>(components) * size) {
            throw Error("The model's data is cut short");
        }
        for (int i = 0; i < components; ++i) {
            // A position's w thus stays 1, and a 4x4 matrix becomes four columns, with item n
            // starting at value 4n.
            if (i % 4 == 0) values.emplace_back(0, 0, 0, 1);
            values.back()[i % 4] = ReadNumber(&data[at + static_cast<std::size_t>(i) * size], accessor);
        }
    }
    return values;
}

Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) {
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

Quaternion ToQuaternion(Vector4 xyzw) {
    return {xyzw.w, xyzw.x, xyzw.y, xyzw.z};
}

/// One animated property of one node.
struct Track {
    int Node = 0;
    std::string Property;
    // Seconds in x, ascending, as the search in Sample requires.
    Values Times;
    Values Keys;
    bool IsStepped = false;

    [[nodiscard]] Vector4 Sample(float time) const {
        // Finds the first key later than the time, so the one before it is not later and the
        // divisor below is above zero. A time outside the keys holds the first or last one.
        const auto next = static_cast<std::size_t>(
            std::ranges::upper_bound(Times, time, {}, [](const Vector4& key) { return key.x; }) - Times.begin());
        if (next == 0) return At(Keys, 0);
        const Vector4 from = At(Keys, next - 1);
        if (next == Times.size() || IsStepped) return from;
        const Vector4 to = At(Keys, next);
        // Between keys at 1 and 3 seconds, a time of 1.5 gives 0.25.
        const float weight = (time - Times[next - 1].x) / (Times[next].x - Times[next - 1].x);
        if (Property != "rotation") return glm::mix(from, to, weight);
        // Mixing the four numbers would shorten the quaternion; slerp keeps its length and turns
        // evenly.
        const Quaternion turn = glm::slerp(ToQuaternion(from), ToQuaternion(to), weight);
        return {turn.x, turn.y, turn.z, turn.w};
    }
};

std::vector<Track> ReadTracks(const Gltf& gltf, const tinygltf::Animation& animation) {
    std::vector<Track> tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
        // A cubic sampler stores three values for a key, which would break the pairing of Times
        // and Keys.
        if (sampler.interpolation == "CUBICSPLINE") throw Error("Export the clip {} with linear keys", animation.name);
        tracks.push_back({channel.target_node, channel.target_path, Read(gltf, sampler.input),
                          Read(gltf, sampler.output), sampler.interpolation == "STEP"});
    }
    return tracks;
}

Matrix4 LocalMatrix(const Gltf& gltf, int index, const std::vector<Track>& tracks, float time) {
    const tinygltf::Node& node = At(gltf.nodes, index);
    // A node given as a matrix is taken as it stands, and tracks do not move it. The numbers run
    // by columns: number 13 is matrix[3][1], the shift in y.
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(At(node.matrix, i));
        return matrix;
    }
    Vector4 translation = ToVector(node.translation, Vector4(0));
    Vector4 rotation = ToVector(node.rotation, {0, 0, 0, 1});
    Vector4 scale = ToVector(node.scale, Vector4(1));
    for (const Track& track : tracks) {
        if (track.Node != index) continue;
        if (track.Property == "translation") translation = track.Sample(time);
        if (track.Property == "rotation") rotation = track.Sample(time);
        if (track.Property == "scale") scale = track.Sample(time);
    }
    return ComposeMatrix(translation, ToQuaternion(rotation), scale);
}

/// Every node's place in our world, which is glTF's mirrored in x.
std::vector<Matrix4> Pose(const Gltf& gltf, const std::vector<Track>& tracks, float time) {
    const std::size_t count = gltf.nodes.size();
    std::vector<Matrix4> locals(count);
    // The value count, which is no node's index, stands for having no parent.
    std::vector<std::size_t> parents(count, count);
    for (std::size_t node = 0; node < count; ++node) {
        locals[node] = LocalMatrix(gltf, static_cast<int>(node), tracks, time);
        for (const int child : gltf.nodes[node].children) parents.at(static_cast<std::size_t>(child)) = node;
    }
    const Matrix4 mirror = ComposeMatrix(Vector3(0), kNoRotation, {-1, 1, 1});
    std::vector<Matrix4> pose = locals;
    for (std::size_t node = 0; node < count; ++node) {
        std::size_t depth = 0;
        // Climbs from the node to its root, putting each ancestor's matrix on the left. In a true
        // tree a node has fewer ancestors than there are nodes, so a longer climb must be going
        // round.
        for (std::size_t above = parents[node]; above != count; above = parents[above]) {
            if (++depth > count) throw Error("The model's nodes form a ring");
            pose[node] = locals[above] * pose[node];
        }
        // Applied once, after all ancestors: what stands at x = 2 ends at -2.
        pose[node] = mirror * pose[node];
    }
    return pose;
}

/// One primitive, before it is posed.
struct Piece {
    std::size_t Node = 0;
    Values Positions;
    Values Normals;  ///< Zero when unlit.
    Values Joints;
    Values Weights;
    std::vector<int> JointNodes;  ///< Empty without a skin.
    Values InverseBindColumns;

    void AppendPosed(const std::vector<Matrix4>& pose, Model::Geometry& geometry) const {
        std::vector<Matrix4> bones;
        for (const int node : JointNodes) {
            Matrix4 inverseBind(1);
            // The size of bones is the index of the bone in hand: bone 2 takes columns 8 to 11.
            // Without inverse binds the matrix stays the identity.
            for (int column = 0; column < 4 && !InverseBindColumns.empty(); ++column) {
                inverseBind[column] = At(InverseBindColumns, bones.size() * 4 + column);
            }
            bones.push_back(At(pose, node) * inverseBind);
        }
        for (std::size_t vertex = 0; vertex < Positions.size(); ++vertex) {
            // A skinned vertex follows its bones alone; the place of its mesh's node is ignored,
            // as glTF requires.
            Matrix4 matrix = bones.empty() ? pose[Node] : Matrix4(0);
            for (int i = 0; i < 4 && !bones.empty(); ++i) {
                // Weights are used as they are, so they must sum to 1 for a vertex to keep its
                // place. A zero weight skips the lookup, so its joint number need not exist.
                if (Weights[vertex][i] > 0) matrix += At(bones, Joints[vertex][i]) * Weights[vertex][i];
            }
            geometry.Positions.emplace_back(matrix * Positions[vertex]);
            geometry.Normals.push_back(NormalizeOrZero(glm::mat3(matrix) * Vector3(Normals[vertex])));
        }
    }
};

/// Appends what does not change with the pose to `geometry`, and gives the rest.
Piece ReadPiece(const Gltf& gltf, std::size_t node, const tinygltf::Primitive& primitive, Model::Geometry& geometry) {
    const auto position = primitive.attributes.find("POSITION");
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || position == primitive.attributes.end()) {
        throw Error("A model must consist of triangles");
    }
    Piece piece{node, Read(gltf, position->second)};
    const std::size_t count = piece.Positions.size();
    // A missing attribute is filled with the fallback, and a short or long one is fitted to the
    // positions, so that a vertex number means the same in all arrays.
    const auto attribute = [&](const char* name, Vector4 fallback) {
        const auto found = primitive.attributes.find(name);
        Values values = found == primitive.attributes.end() ? Values() : Read(gltf, found->second);
        values.resize(count, fallback);
        return values;
    };
    const tinygltf::Material material =
        primitive.material < 0 ? tinygltf::Material() : At(gltf.materials, primitive.material);
    piece.Normals = material.extensions.contains("KHR_materials_unlit") ? Values(count, Vector4(0))
                                                                        : attribute("NORMAL", Vector4(0));
    if (gltf.nodes[node].skin >= 0) {
        const tinygltf::Skin& skin = At(gltf.skins, gltf.nodes[node].skin);
        piece.Joints = attribute("JOINTS_0", Vector4(0));
        // Without weights a vertex hangs wholly on its first joint.
        piece.Weights = attribute("WEIGHTS_0", {1, 0, 0, 0});
        piece.JointNodes = skin.joints;
        if (skin.inverseBindMatrices >= 0) piece.InverseBindColumns = Read(gltf, skin.inverseBindMatrices);
    }

    // Taken before the colours below are appended: after a primitive of 24 vertices, the next
    // one's corner 5 is 29.
    const auto first = static_cast<std::uint32_t>(geometry.Colors.size());
    if (primitive.indices < 0) {
        for (std::uint32_t vertex = 0; vertex < count; ++vertex) geometry.Indices.push_back(first + vertex);
    } else {
        for (const Vector4& index : Read(gltf, primitive.indices)) {
            // Put as a negation so that NaN fails too, and tested before the cast, which is
            // undefined out of range.
            if (!(index.x >= 0 && index.x < static_cast<float>(count))) throw Error("A triangle has a missing corner");
            geometry.Indices.push_back(first + static_cast<std::uint32_t>(index.x));
        }
    }
    // glTF's colours are linear; we shade in the screen's own gamma.
    const Vector4 baseColor = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vector4(1));
    for (const Vector4& color : attribute("COLOR_0", Vector4(1))) {
        // The exponent 1 leaves alpha linear.
        geometry.Colors.push_back(glm::pow(color * baseColor, Vector4(Vector3(1 / Model::kGamma), 1)));
    }
    for (const Vector4& uv : attribute("TEXCOORD_0", Vector4(0))) geometry.Uvs.emplace_back(uv);
    if (const int texture = material.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        const std::vector<unsigned char>& file = At(gltf.images, At(gltf.textures, texture).source).image;
        // The geometry has one picture, so a later textured primitive replaces an earlier one's.
        // The image holds the PNG as KeepImageEncoded stored it.
        geometry.Picture = Texture::FromPng({file.begin(), file.end()});
    }
    return piece;
}

// Takes the place of tinygltf's decoding; the bytes are copied, and Texture::FromPng decodes them
// during Bake.
bool KeepImageEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                      int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

struct Model::Source {
    Gltf File;
    // One entry for each of clips_, in the same order.
    std::vector<std::vector<Track>> ClipTracks;
};

Model::Model() : source_(std::make_unique<Source>()) {}

Model::~Model() = default;

std::shared_ptr<Model> Model::FromGlb(std::string_view file) {
    std::shared_ptr<Model> model(new Model);
    Gltf& gltf = model->source_->File;
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(KeepImageEncoded, nullptr);
    reader.SetFsCallbacks({});  // A model stands alone: it cannot make us open other files.
    std::string error;
    std::string warning;
    if (!reader.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                     static_cast<unsigned>(file.size()))) {
        throw Error("Not a binary glTF model: {}", error);
    }

    for (const tinygltf::Animation& animation : gltf.animations) {
        float seconds = 0;
        for (const Track& track : model->source_->ClipTracks.emplace_back(ReadTracks(gltf, animation))) {
            if (!track.Times.empty()) seconds = std::max(seconds, track.Times.back().x);
        }
        // Both ends count: half a second at 30 frames a second would make 16, and a clip without
        // keys makes 1.
        model->clips_.push_back({animation.name, static_cast<int>(std::lround(seconds * kFramesPerSecond)) + 1});
    }
    if (gltf.asset.extras.Has("shadow")) {
        model->shadowRadius_ = static_cast<float>(gltf.asset.extras.Get("shadow").GetNumberAsDouble());
    }
    model->isInFront_ = gltf.asset.extras.Has("inFront") && gltf.asset.extras.Get("inFront").Get<bool>();
    return model;
}

std::shared_ptr<Model> Model::Load(const std::string& address) {
    return Instance<SharedAssets<Model>>().Get(address, &Model::FromGlb);
}

int Model::FrameAt(int clip, float seconds) const {
    if (clip < 0 || clip >= std::ssize(clips_)) return 0;
    // Clips lie end to end: after clips of 31 and 11 frames, clip 2 starts at 42.
    int first = 0;
    for (int earlier = 0; earlier < clip; ++earlier) first += clips_[earlier].FrameCount;
    const auto last = static_cast<float>(clips_[clip].FrameCount - 1);
    // Rounds to the nearest frame and holds the last one. The limit is applied before the cast, so
    // a long time cannot overflow.
    return first + (seconds > 0 ? static_cast<int>(std::min(seconds * kFramesPerSecond + 0.5f, last)) : 0);
}

// Colours, texture coordinates and indices appear once, positions and normals once for each frame:
// with 100 vertices, vertex 7 of frame 3 is at 307.
Model::Geometry Model::Bake() const {
    const Gltf& gltf = source_->File;
    Geometry geometry;
    std::vector<Piece> pieces;
    for (std::size_t node = 0; node < gltf.nodes.size(); ++node) {
        if (gltf.nodes[node].mesh < 0) continue;
        for (const tinygltf::Primitive& primitive : At(gltf.meshes, gltf.nodes[node].mesh).primitives) {
            pieces.push_back(ReadPiece(gltf, node, primitive, geometry));
        }
    }

    const auto appendFrame = [&](const std::vector<Track>& tracks, int frame) {
        const std::vector<Matrix4> pose = Pose(gltf, tracks, static_cast<float>(frame) / kFramesPerSecond);
        // In the order of reading, so that positions line up with the colours appended before.
        for (const Piece& piece : pieces) piece.AppendPosed(pose, geometry);
    };
    // Without clips the model still needs one frame, its rest pose.
    if (clips_.empty()) appendFrame({}, 0);
    for (std::size_t clip = 0; clip < clips_.size(); ++clip) {
        for (int frame = 0; frame < clips_[clip].FrameCount; ++frame) appendFrame(source_->ClipTracks[clip], frame);
    }
    return geometry;
}

}  // namespace engine
