#pragma once

#include <span>
#include <vector>

#include "engine/crowd/Body.h"
#include "engine/crowd/VelocityProgram.h"

namespace engine::avoidance {

/// The solid polygons of a crowd.
class Obstacles {
public:
    /// A piece of an edge; the solid lies to its left.
    struct Segment {
        Vector2 start;
        Vector2 direction;  ///< Of length 1.
        float length;
    };

    /// A segment as one body sees it.
    struct Contact {
        const Segment* segment;
        Vector2 toward;  ///< To its nearest point, of length 1.
        float distance;
    };

    /// The corners run counter-clockwise.
    void Add(std::span<const Vector2> corners, float maxSegmentLength);

    /// Requires of the body's velocity that it reaches no obstacle within its horizon. `contacts` is scratch space.
    void Limit(const Body& body, float deltaTime, std::vector<Contact>& contacts, VelocityProgram& program) const;

private:
    struct Polygon {
        Vector2 min;
        Vector2 max;
        std::vector<Segment> segments;
    };

    void FindContacts(Vector2 position, float range, std::vector<Contact>& contacts) const;

    std::vector<Polygon> polygons_;
};

}  // namespace engine::avoidance
