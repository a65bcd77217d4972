#include "engine/crowd/Reciprocal.h"

#include <algorithm>
#include <cmath>

namespace engine::avoidance {
namespace {

constexpr float kTiny = 1e-6F;
constexpr double kGoldenAngle = 2.399963229728653;

/// A direction for two bodies that geometry gives none. Each is thought a hair off in a direction of its own, so that
/// a heap on one point opens like a ring and nobody is left wedged in its middle.
Vector2 TieBreak(const Body& self, const Body& other) {
    const auto nudge = [](const Body& body) {
        const double angle = kGoldenAngle * body.index;
        return glm::dvec2(std::cos(angle), std::sin(angle));
    };
    return Vector2(glm::normalize(nudge(self) - nudge(other)));
}

}  // namespace

// The relative velocities that lead to a collision within the horizon form a cone with a round tip. Find the point of
// its outline nearest to the present relative velocity, and take on half of the way there.
HalfPlane ReciprocalLimit(const Body& self, const Body& other, float deltaTime) {
    const Vector2 toOther = other.position - self.position;
    const Vector2 closing = self.velocity - other.velocity;
    const float reach = self.radius + other.radius;
    const float distanceSquared = Dot(toOther, toOther);
    const float tangentSquared = distanceSquared - reach * reach;
    const bool overlaps = tangentSquared <= 0.0F;

    const float perSecond = 1.0F / (overlaps ? deltaTime : std::max(self.timeHorizon, deltaTime));
    const Vector2 fromTip = closing - toOther * perSecond;
    const float fromTipSquared = Dot(fromTip, fromTip);
    const float along = Dot(fromTip, toOther);

    Vector2 normal;
    float depth = 0.0F;  // Of `closing` inside the outline; negative outside.
    if (overlaps || (along < 0.0F && along * along > reach * reach * fromTipSquared)) {
        const float length = std::sqrt(fromTipSquared);
        normal = length > kTiny ? fromTip * (1.0F / length) : TieBreak(self, other);
        depth = reach * perSecond - length;
    } else {
        const float side = std::copysign(std::sqrt(tangentSquared), Cross(toOther, fromTip));
        normal = (LeftOf(toOther) * side - toOther * reach) * (1.0F / distanceSquared);
        depth = -Dot(closing, normal);
    }
    return {normal, Dot(self.velocity, normal) + 0.5F * depth};
}

}  // namespace engine::avoidance
