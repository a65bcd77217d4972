#include "engine/crowd/Obstacles.h"

#include <algorithm>
#include <cmath>

namespace engine::avoidance {
namespace {

constexpr float kTolerance = 1e-3F;

/// Whether a body that keeps to its side of the tangent at `nearer` cannot touch the segment either. Without this test
/// the joints of a straight wall would stop those who slide along it.
bool Shields(const Obstacles::Contact& nearer, const Obstacles::Segment& segment, Vector2 position) {
    const float startDepth = Dot(segment.start - position, nearer.toward);
    const float endDepth = startDepth + Dot(segment.direction, nearer.toward) * segment.length;
    return std::min(startDepth, endDepth) >= nearer.distance - kTolerance;
}

}  // namespace

void Obstacles::Add(std::span<const Vector2> corners, float maxSegmentLength) {
    Polygon polygon{corners.front(), corners.front(), {}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        polygon.min = glm::min(polygon.min, corners[i]);
        polygon.max = glm::max(polygon.max, corners[i]);

        const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const float length = std::sqrt(Dot(edge, edge));
        const int pieces = static_cast<int>(std::ceil(length / maxSegmentLength));
        for (int piece = 0; piece < pieces; ++piece) {
            const float share = 1.0F / static_cast<float>(pieces);
            const Vector2 start = corners[i] + edge * (share * static_cast<float>(piece));
            polygon.segments.push_back({start, edge / length, length * share});
        }
    }
    polygons_.push_back(std::move(polygon));
}

void Obstacles::FindContacts(Vector2 position, float range, std::vector<Contact>& contacts) const {
    contacts.clear();
    for (const Polygon& polygon : polygons_) {
        const Vector2 toBounds = glm::clamp(position, polygon.min, polygon.max) - position;
        if (Dot(toBounds, toBounds) > range * range) continue;

        for (const Segment& segment : polygon.segments) {
            const Vector2 fromStart = position - segment.start;
            const float clearance = Cross(fromStart, segment.direction);
            if (clearance < -kTolerance || clearance > range) continue;

            const float along = Dot(fromStart, segment.direction);
            const float beyondEnds = std::clamp(along, 0.0F, segment.length) - along;
            const Vector2 inward = LeftOf(segment.direction);
            const Vector2 toNearest = segment.direction * beyondEnds + inward * std::max(clearance, 0.0F);
            const float distance = std::sqrt(Dot(toNearest, toNearest));
            if (distance > range) continue;
            contacts.push_back({&segment, distance > kTolerance ? toNearest / distance : inward, distance});
        }
    }
}

// Each limit is the tangent to the segment's velocity obstacle at its point nearest to standing still. Standing still
// therefore meets them all, and they need never give way.
void Obstacles::Limit(const Body& body, float deltaTime, std::vector<Contact>& contacts,
                      VelocityProgram& program) const {
    const float horizon = std::max(body.obstacleTimeHorizon, deltaTime);
    FindContacts(body.position, body.obstacleRadius + body.maxSpeed * horizon, contacts);

    while (!contacts.empty()) {
        const Contact nearest = *std::ranges::min_element(contacts, {}, &Contact::distance);
        // A body that reaches into a wall backs out, slowly enough to manage two walls at once.
        const float approach = std::max((nearest.distance - body.obstacleRadius) / horizon, -0.5F * body.maxSpeed);
        program.Require({-nearest.toward, -approach});
        std::erase_if(contacts, [&](const Contact& contact) {
            return contact.segment == nearest.segment || Shields(nearest, *contact.segment, body.position);
        });
    }
}

}  // namespace engine::avoidance
