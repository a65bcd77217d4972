#pragma once

#include <memory>
#include <vector>

#include "engine/entities/Simulation.h"

namespace engine {

/// Component: plays the baked clips of the meshes on its entity and below it.
class AnimationPlayer {
public:
    struct Clip {
        int frameCount = 0;
        bool loops = false;  ///< Otherwise it holds its last frame.
    };

    /// By clip id.
    using ClipTable = std::vector<Clip>;

    /// A player without clips.
    AnimationPlayer() = default;
    explicit AnimationPlayer(std::shared_ptr<const ClipTable> clips) : clips_(std::move(clips)) {}

    /// Seconds from a clip's first frame to its last at speed 1; 0 for a clip that the table lacks.
    [[nodiscard]] float Length(int clipId) const;

    /// Cuts to the start of a clip.
    void Run(int clipId, float speedFactor);
    void Advance(float deltaTime);

    [[nodiscard]] int ClipId() const { return clipId_; }
    /// Seconds into the clip, from 0 to its length.
    [[nodiscard]] float ClipTime() const { return time_; }

private:
    [[nodiscard]] Clip Find(int clipId) const;

    std::shared_ptr<const ClipTable> clips_;
    int clipId_ = 0;
    float speedFactor_ = 1.0F;
    float time_ = 0.0F;
    float length_ = 0.0F;
    bool loops_ = false;
};

/// Advances every `AnimationPlayer`.
class AnimationPlayerSystem final : public System {
public:
    void Update(const SystemContext& context) override;
};

}  // namespace engine
