#include "engine/crowd/VelocityProgram.h"

#include <algorithm>
#include <cmath>

namespace engine::avoidance {
namespace {

/// Borders that meet at a smaller sine than this count as parallel.
constexpr float kParallel = 1e-5F;

/// A stretch of a half-plane's border: `origin + t * direction` for t from `low` to `high`.
struct Chord {
    Vector2 origin;
    Vector2 direction;
    float low;
    float high;

    [[nodiscard]] bool IsEmpty() const { return low > high; }
    [[nodiscard]] Vector2 At(float t) const { return origin + t * direction; }
};

/// What the speed limit and the `others` leave of a border.
Chord PermittedChord(const HalfPlane& border, std::span<const HalfPlane> others, float maxSpeed) {
    Chord chord{border.normal * border.offset, LeftOf(border.normal), 1.0F, -1.0F};
    const float halfLengthSquared = maxSpeed * maxSpeed - border.offset * border.offset;
    if (halfLengthSquared < 0.0F) return chord;

    float high = std::sqrt(halfLengthSquared);
    float low = -high;
    for (const HalfPlane& other : others) {
        const float slope = Dot(other.normal, chord.direction);
        const float violation = other.Violation(chord.origin);
        if (std::abs(slope) <= kParallel) {
            if (violation > 0.0F) return chord;
            continue;
        }
        // The side that a limit cuts off is unpredictable, so both ends are updated without a branch.
        const float crossing = violation / slope;
        const float away = std::copysign(INFINITY, slope);
        low = std::max(low, std::min(crossing, away));
        high = std::min(high, std::max(crossing, away));
    }
    chord.low = low;
    chord.high = high;
    return chord;
}

/// Takes the limits in one by one: when the best velocity so far breaks the next, the new best lies on its border,
/// where `pick` chooses it. Returns how many limits `best` meets; fewer than all means that they contradict.
std::size_t Optimise(std::span<const HalfPlane> limits, float maxSpeed, Vector2& best, auto pick) {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        if (limits[i].Violation(best) <= 0.0F) continue;
        const Chord chord = PermittedChord(limits[i], limits.first(i), maxSpeed);
        if (chord.IsEmpty()) return i;
        best = pick(chord);
    }
    return limits.size();
}

}  // namespace

void VelocityProgram::Clear() {
    limits_.clear();
    requiredCount_ = 0;
}

void VelocityProgram::Require(const HalfPlane& limit) {
    limits_.push_back(limit);
    ++requiredCount_;
}

Vector2 VelocityProgram::Solve(Vector2 wish, float maxSpeed) {
    const float speedSquared = Dot(wish, wish);
    Vector2 best = speedSquared > maxSpeed * maxSpeed ? wish * (maxSpeed / std::sqrt(speedSquared)) : wish;
    const std::size_t met = Optimise(limits_, maxSpeed, best, [wish](const Chord& chord) {
        return chord.At(std::clamp(Dot(wish, chord.direction), chord.low, chord.high));
    });
    if (met == limits_.size()) return best;
    return met < requiredCount_ ? Vector2(0.0F) : LeastViolation(met, best, maxSpeed);
}

// The same incremental scheme one dimension up, the third unknown being the worst violation. Whenever a limit is
// broken by more than the worst so far it becomes the worst: go as far into it as is possible without another limit
// being broken by more.
Vector2 VelocityProgram::LeastViolation(std::size_t firstFailed, Vector2 best, float maxSpeed) {
    float worst = 0.0F;
    for (std::size_t i = firstFailed; i < limits_.size(); ++i) {
        const HalfPlane limit = limits_[i];
        if (limit.Violation(best) <= worst) continue;

        projected_.assign(limits_.begin(), limits_.begin() + static_cast<std::ptrdiff_t>(requiredCount_));
        for (std::size_t j = requiredCount_; j < i; ++j) {
            const Vector2 normal = limits_[j].normal - limit.normal;
            const float length = std::sqrt(Dot(normal, normal));
            if (length <= kParallel) continue;
            const float scale = 1.0F / length;
            projected_.push_back({normal * scale, (limits_[j].offset - limit.offset) * scale});
        }

        Vector2 deepest = limit.normal * maxSpeed;
        const std::size_t met = Optimise(projected_, maxSpeed, deepest, [&limit](const Chord& chord) {
            return chord.At(Dot(limit.normal, chord.direction) > 0.0F ? chord.high : chord.low);
        });
        // `best` meets the projected limits, so only rounding can make them contradict.
        if (met == projected_.size()) best = deepest;
        worst = limit.Violation(best);
    }
    return best;
}

}  // namespace engine::avoidance
