#pragma once

#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace dormant {

/// Debug marks for an editor to draw. The game's renderer never asks for them.
class CustomGizmos : public engine::Behaviour {
public:
    struct Sphere {
        engine::Vector3 center;
        float radius;
        bool operator==(const Sphere&) const = default;
    };
    struct Line {
        engine::Vector3 from;
        engine::Vector3 to;
        engine::Color color;
        bool operator==(const Line&) const = default;
    };
    struct Cube {
        engine::Vector3 center;
        engine::Vector3 size;
        bool operator==(const Cube&) const = default;
    };
    using Mark = std::variant<Sphere, Line, Cube>;

    /// In world space. None outside an editor.
    [[nodiscard]] std::vector<Mark> Marks(bool isSelected) const;
};

}  // namespace dormant
