#pragma once

#include <cstdint>

#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class Facing {
    Camera,   ///< Centred on the particle.
    Upright,  ///< Faces the camera and stands on the particle.
    Ground,   ///< Lies flat, the top of its picture along the effect's +z.
    Motion,   ///< Faces the camera, the top of its picture leading.
};

void ReadJson(JsonNode node, Facing& facing);

/// One kind of particle of an effect. A particle has no state: where it is follows from the effect's age and seed, so
/// an effect costs nothing in a frame that is not drawn. Lengths are in the effect's own space, times in seconds.
struct Emitter : Sprite {
    int Count = 1;
    float Delay = 0;
    float Spread = 0;  ///< The births are spaced evenly over this time.
    float Life = 1;
    bool Repeats = false;  ///< Each particle is born again as it dies.

    Vector3 Offset{0};
    float Radius = 0;     ///< Born somewhere in this level disc,
    bool OnRing = false;  ///< or evenly spaced on its rim.
    Vector3 Velocity{0};
    float Outward = 0;   ///< Speed away from the disc's centre.
    Vector3 Scatter{0};  ///< Up to this much random velocity, either way.
    float Drag = 0;      ///< Speed falls to 1/e in 1/Drag seconds.
    float Gravity = 0;
    float Orbit = 0;  ///< Degrees a second about the effect's upright axis.

    Facing Faces = Facing::Camera;
    bool IsUnderfoot = false;  ///< Drawn beneath the models, not over them.
    float Aspect = 1;          ///< Height over width.
    float SizeScatter = 0;     ///< Up to this share smaller or larger.
    float Angle = 0;           ///< Degrees clockwise,
    float AngleScatter = 0;    ///< give or take this many.
    float Spin = 0;            ///< Degrees a second.

    static void Describe(auto& field) {
        Sprite::Describe(field);
        field("count", &Emitter::Count);
        field("delay", &Emitter::Delay);
        field("spread", &Emitter::Spread);
        field("life", &Emitter::Life);
        field("repeats", &Emitter::Repeats);
        field("offset", &Emitter::Offset);
        field("radius", &Emitter::Radius);
        field("onRing", &Emitter::OnRing);
        field("velocity", &Emitter::Velocity);
        field("outward", &Emitter::Outward);
        field("scatter", &Emitter::Scatter);
        field("drag", &Emitter::Drag);
        field("gravity", &Emitter::Gravity);
        field("orbit", &Emitter::Orbit);
        field("faces", &Emitter::Faces);
        field("underfoot", &Emitter::IsUnderfoot);
        field("aspect", &Emitter::Aspect);
        field("sizeScatter", &Emitter::SizeScatter);
        field("angle", &Emitter::Angle);
        field("angleScatter", &Emitter::AngleScatter);
        field("spin", &Emitter::Spin);
    }

    /// Adds the particles that live when the effect is `age` old.
    void Submit(RenderQueue& queue, const Matrix4& world, float age, std::uint64_t seed) const;
};

}  // namespace engine
