#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/Audio.h"

struct Mix_Chunk;

namespace engine {

/// The sound card's side of `Audio`: it makes the card's channels follow the voices.
class Mixer {
public:
    /// Null when there is no sound card.
    [[nodiscard]] static std::unique_ptr<Mixer> Open();
    ~Mixer();

    /// Starts the voices that are new, and applies volume, pause and stop to the others.
    void Follow(const std::vector<std::shared_ptr<Voice>>& voices);

private:
    static constexpr int kChannels = 32;
    using Chunk = std::shared_ptr<Mix_Chunk>;

    Mixer() = default;
    void Start(const std::shared_ptr<Voice>& voice);
    void Update(int channel);
    /// Null while the clip is being decoded, and when it cannot be.
    Mix_Chunk* Samples(const AudioClipPtr& clip);

    std::array<std::shared_ptr<Voice>, kChannels> channels_;
    std::map<AudioClipPtr, std::shared_future<Chunk>> decoded_;
};

}  // namespace engine
