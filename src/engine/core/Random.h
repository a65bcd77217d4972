#pragma once

#include <cstdint>

namespace engine {

/// A small seedable generator (SplitMix64) that gives the same numbers on every machine. The rules of the game draw
/// from `Instance<Random>()`; whatever is only for show keeps its own, so that drawing a frame never changes an
/// outcome.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }

    /// Uniform in [min, max); `min` when that holds nothing.
    [[nodiscard]] int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
    }

    /// Uniform between the two, both included.
    [[nodiscard]] float Range(float min, float max) { return min + (max - min) * Value(); }

    /// Uniform in [0, 1].
    [[nodiscard]] float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

    [[nodiscard]] std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
