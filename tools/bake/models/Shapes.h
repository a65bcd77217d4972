#pragma once

#include "bake/models/Figure.h"
#include "engine/core/Random.h"

namespace bake::models {

/// Where a shape goes and how it is finished.
struct Placement {
    Matrix4 Transform{1};
    int Bone = 0;
    bool IsSmooth = false;  ///< Shares vertices between faces: rounder, and cheaper to draw.
};

[[nodiscard]] bool IsShape(std::string_view verb);

/// Adds the box, loft, tube, sheet or patch that the line describes.
void AddShape(const Statement& line, const Placement& placement, engine::Random& random, Mesh& mesh);

}  // namespace bake::models
