#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A mesh with its skinned clips, read from binary glTF. It needs no GL context; the renderer bakes the clips' frames
/// and uploads them at the first draw. A model stands on y = 0 and faces +z.
class Model : public std::enable_shared_from_this<Model> {
public:
    static constexpr float kFramesPerSecond = 30;
    static constexpr float kGamma = 2.2f;  ///< Between the linear colours of a file and those of the screen.

    struct Clip {
        std::string Name;
        int FrameCount = 0;  ///< A clip of n frames lasts (n - 1) / 30 seconds.
    };

    /// All primitives of the file as one triangle list, posed for every frame.
    struct Geometry {
        std::vector<std::uint32_t> Indices;
        std::vector<Vector4> Colors;  ///< Per vertex. Alpha says how much of an instance's tint the vertex takes.
        std::vector<Vector2> Uvs;     ///< Per vertex.
        /// Per frame and vertex: the clips' frames one after another, or the one rest pose when there are no clips.
        std::vector<Vector3> Positions;
        std::vector<Vector3> Normals;      ///< Laid out like `Positions`; zero where the surface is unlit.
        std::shared_ptr<Texture> Picture;  ///< Multiplies the colours; may be null.
    };

    /// Throws `Error` when the bytes are not a .glb file that we can draw.
    [[nodiscard]] static std::shared_ptr<Model> FromGlb(std::string_view file);
    /// The model at an address of the package, read once and then shared.
    [[nodiscard]] static std::shared_ptr<Model> Load(const std::string& address);
    ~Model();

    /// In the file's order; a soldier's are idle, run, attack and death.
    [[nodiscard]] const std::vector<Clip>& Clips() const { return clips_; }
    /// The frame of `Geometry` shown `seconds` into a clip. Past its end, the last frame; 0 for a clip it lacks.
    [[nodiscard]] int FrameAt(int clip, float seconds) const;

    /// Of the blob that is drawn under each instance: the number "shadow" in the asset's extras, or 0 for none.
    [[nodiscard]] float ShadowRadius() const { return shadowRadius_; }
    /// Whether it shows through whatever stands before it, as loot must in a crowd: "inFront" in the asset's extras.
    [[nodiscard]] bool IsInFront() const { return isInFront_; }

    /// Skins every frame; computed anew at each call.
    [[nodiscard]] Geometry Bake() const;

private:
    struct Source;
    Model();

    std::unique_ptr<Source> source_;
    std::vector<Clip> clips_;
    float shadowRadius_ = 0;
    bool isInFront_ = false;
};

}  // namespace engine
