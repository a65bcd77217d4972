#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/models/Script.h"

namespace bake::models {

struct Vertex {
    Vector3 Position{0};
    Vector3 Normal{0};
    Color Shade{1};
    int Bone = 0;
    Vector2 Uv{0};
};

/// Triangles whose `cross(b - a, c - a)` points outward.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

struct Bone {
    std::string Name;
    int Parent = -1;
    Vector3 Position{0};  ///< In the model, not in the parent.
    float Scale = 1;      ///< Of the group that declared it; its moves grow with it.
};

struct Track {
    enum class Kind { Move, Turn, Grow };

    int Bone = 0;
    Kind Changes = Kind::Move;
    std::vector<Vector3> Frames;  ///< Offsets, Euler degrees or factors.
};

struct Clip {
    std::string Name;
    int FrameCount = 0;
    std::vector<Track> Tracks;
};

/// A finished model, in the game's own axes.
struct Figure {
    std::string Name;
    float ShadowRadius = 0;
    bool IsInFront = false;
    Mesh Lit;
    Mesh Glowing;              ///< Takes no light or shade.
    std::string GroundSource;  ///< The name of the SVG file that `LayGround` paints the ground from; may be empty.
    Mesh Ground;               ///< Shows `GroundPng`.
    std::string GroundPng;
    std::vector<Bone> Bones;
    std::vector<Clip> Clips;
};

}  // namespace bake::models
