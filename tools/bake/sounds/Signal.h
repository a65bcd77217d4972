#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace bake::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// One channel; full scale is 1.
using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    [[nodiscard]] std::size_t Size() const { return left.size(); }
    void Resize(std::size_t size) {
        left.resize(size);
        right.resize(size);
    }
};

[[nodiscard]] inline std::size_t SampleCount(double seconds) {
    return std::llround(seconds * kSampleRate);
}
[[nodiscard]] inline float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}
[[nodiscard]] inline float FromDecibels(float decibels) {
    return std::pow(10.0F, decibels / 20);
}
[[nodiscard]] inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// The factor for each `step` seconds that makes a sound fall by 60 dB in `decay` seconds.
[[nodiscard]] inline float LossPerStep(float step, float decay) {
    return FromDecibels(-60 * step / decay);
}

/// Rises smoothly from 0 at `begin` to 1 at `begin + length`.
[[nodiscard]] inline float Ease(float time, float begin, float length) {
    if (time <= begin) return 0;
    if (time >= begin + length) return 1;
    const float share = (time - begin) / length;
    return share * share * (3 - 2 * share);
}

/// A resonant band-pass of gain 1 at its centre, which may be retuned while it sounds.
class BandPass {
public:
    BandPass(float hertz, float quality) : damping_(1 / quality) { Tune(hertz); }

    void Tune(float hertz) {
        slope_ = std::tan(kTau / 2 * std::fmin(hertz / kSampleRate, 0.45F));
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    [[nodiscard]] float operator()(float input) {
        const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
        bandState_ = 2 * band - bandState_;
        lowState_ += 2 * slope_ * band;
        return band * damping_;
    }

private:
    float damping_;
    float slope_ = 0;
    float scale_ = 0;
    float bandState_ = 0;
    float lowState_ = 0;
};

/// A low-pass of 6 dB an octave.
class LowPass {
public:
    explicit LowPass(float hertz) : share_(1 - std::exp(-kTau * hertz / kSampleRate)) {}

    [[nodiscard]] float operator()(float input) { return state_ += share_ * (input - state_); }

private:
    float share_;
    float state_ = 0;
};

}  // namespace bake::sounds
