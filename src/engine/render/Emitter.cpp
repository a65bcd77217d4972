/*
 * Works out where an effect's particles are from its age and seed alone, and queues a quad for
 * each live one. Submit finds a particle's place in its life, Fly gives its motion, and Axes turns
 * the quad. The random draws are replayed from frame to frame, so their number and order must not
 * depend on the particle's age.
 */
#include "engine/render/Emitter.h"

#include <algorithm>
#include <array>

#include <numbers>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

struct Particle {
    Vector3 Position;
    Vector3 Velocity;
};

Particle Fly(const Emitter& emitter, int index, float age, float effectAge, Random& random) {
    const float turn = emitter.OnRing ? static_cast<float>(index) / static_cast<float>(emitter.Count) : random.Value();
    const float bearing = turn * kFullTurn + glm::radians(emitter.Orbit) * effectAge;
    const Vector3 outward{std::sin(bearing), 0, std::cos(bearing)};
    // The root spreads births evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the disc.
    const float distance = emitter.Radius * (emitter.OnRing ? 1 : std::sqrt(random.Value()));
    const Vector3 scatter{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    const Vector3 launch = emitter.Velocity + outward * emitter.Outward + emitter.Scatter * scatter;

    const float speedLeft = std::exp(-emitter.Drag * age);
    // The integral of the falling speed: Drag 2 at age 0.5 leaves 0.37 of the speed, after 0.32 of
    // a second's undamped travel. Without drag the quotient would be 0 / 0.
    const float travel = emitter.Drag > 0 ? (1 - speedLeft) / emitter.Drag : age;
    const Vector3 fall = -kUp * emitter.Gravity * age;
    return {emitter.Offset + outward * distance + launch * travel + fall * age / 2.0f, launch * speedLeft + fall};
}

/// The directions in the world of the picture's right and top, before it is turned.
std::pair<Vector3, Vector3> Axes(Facing facing, const RenderQueue& queue, const Matrix4& world, Vector3 velocity) {
    const Vector3 right = queue.CameraRight();
    const Vector3 up = queue.CameraUp();
    if (facing == Facing::Ground) return {NormalizeOrZero(world[0]), NormalizeOrZero(world[2])};
    if (facing != Facing::Motion) return {right, up};
    const Vector3 motion = world * Vector4(velocity, 0);
    // The motion as the camera sees it; the picture's top follows it, and its right lies a quarter
    // turn clockwise from that.
    const Vector3 heading = NormalizeOrZero({glm::dot(motion, right), glm::dot(motion, up), 0});
    return {right * heading.y - up * heading.x, right * heading.x + up * heading.y};
}

}  // namespace

void ReadJson(JsonNode node, Facing& facing) {
    // In the order of Facing, since the index found becomes the value: "ground" is 2.
    static constexpr std::array<std::string_view, 4> kNames{"camera", "upright", "ground", "motion"};
    const auto* found = std::ranges::find(kNames, node.AsString());
    if (found == kNames.end()) throw Error("\"{}\" is not camera, upright, ground or motion", node.AsString());
    facing = static_cast<Facing>(found - kNames.begin());
}

void Emitter::Submit(RenderQueue& queue, const Matrix4& world, float age, std::uint64_t seed) const {
    if (Life <= 0) return;
    const float scale = glm::length(world[0]);
    for (int index = 0; index < Count; ++index) {
        // With Count 4 and Spread 2, births come 0, 0.5, 1 and 1.5 seconds after Delay.
        const float sinceBirth = age - Delay - Spread * static_cast<float>(index) / static_cast<float>(Count);
        if (sinceBirth < 0 || (sinceBirth >= Life && !Repeats)) continue;
        const float births = std::floor(sinceBirth / Life);
        const float ownAge = sinceBirth - births * Life;
        const float progress = ownAge / Life;

        // A rebirth gets a fresh seed: with Count 10, particle 3 uses seed + 3, then seed + 13.
        Random random(seed + static_cast<std::uint64_t>(births) * Count + index);
        const Particle particle = Fly(*this, index, ownAge, age, random);
        const float half = SampleKeys(Sizes, progress) * scale * (1 + random.Range(-SizeScatter, SizeScatter)) / 2;
        const float angle = glm::radians(Angle + random.Range(-AngleScatter, AngleScatter) + Spin * sinceBirth);
        const auto [right, up] = Axes(Faces, queue, world, particle.Velocity);
        const Vector3 across = (right * std::cos(angle) - up * std::sin(angle)) * half;
        const Vector3 along = (up * std::cos(angle) + right * std::sin(angle)) * half * Aspect;

        Vector3 centre = world * Vector4(particle.Position, 1);
        // Lifts the quad by half its height, so that the middle of its lower edge rests on the
        // particle.
        if (Faces == Facing::Upright) centre += along;
        queue.AddEffect({.Picture = Picture.Get(),
                         .Corners = {centre - across + along, centre + across + along, centre + across - along,
                                     centre - across - along},
                         .Light = LightAt(progress),
                         .IsUnderfoot = IsUnderfoot});
    }
}

}  // namespace engine
