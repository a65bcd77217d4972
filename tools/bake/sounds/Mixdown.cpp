/*
 * Renders a score to finished stereo samples. The notes are summed, the hall is added, a loop's
 * overhang is folded back, and then the whole is measured, brought to the score's level and
 * rounded off. The order matters: the folding relies on plain addition, so it has to come before
 * the rounding, and the loudness has to be measured with the echoes and the overhang in place.
 */
#include "bake/sounds/Mixdown.h"

#include <algorithm>

#include "bake/sounds/Reverb.h"
#include "bake/sounds/Synthesiser.h"
#include "engine/core/Error.h"

namespace bake::sounds {
namespace {

constexpr double kEffectWindow = 0.1;  ///< Seconds over which the ear adds up a short sound.
constexpr float kKnee = 0.45F;         ///< Peaks above this are rounded off.
constexpr float kInaudible = 0.001F;
constexpr double kFadeOut = 0.02;

Stereo PlayNotes(const Score& score) {
    Stereo sound;
    engine::Random random;
    for (const Note& note : score.notes) {
        const Samples samples = Synthesise(note, random);
        const std::size_t start = SampleCount(note.start);
        // Grows and never shrinks, so notes may come in any order of time.
        sound.Resize(std::max(sound.Size(), start + samples.size()));
        // Maps pan -1 to 0 degrees, 0 to 45 and 1 to 90. As the squares of cosine and sine add up
        // to 1, a note keeps its energy wherever it is placed; in the middle both sides get 0.707.
        const float angle = (note.pan + 1) * kTau / 8;
        const float left = note.gain * std::cos(angle);
        const float right = note.gain * std::sin(angle);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            sound.left[start + i] += left * samples[i];
            sound.right[start + i] += right * samples[i];
        }
    }
    return sound;
}

/// Everything so far is linear, so adding the overhang to the start gives just what an endless performance would.
void WrapAround(Stereo& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.Size(); ++i) {
        // The remainder also folds a tail longer than the loop itself: with a length of 100,
        // sample 250 lands on 50.
        sound.left[i % length] += sound.left[i];
        sound.right[i % length] += sound.right[i];
    }
    sound.Resize(length);
}

/// Has no memory, and so cannot spoil a loop's seam.
float RoundOff(float sample) {
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    constexpr float kRoom = kCeiling - kKnee;
    // The curve leaves the knee with slope 1, so there is no corner, and approaches the ceiling
    // without passing it: 0.7 is 0.25 over and becomes 0.45 + 0.25 * tanh(1) = 0.64.
    return std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

void TrimTail(Stereo& sound) {
    std::size_t end = sound.Size();
    while (end > 0 && std::max(std::abs(sound.left[end - 1]), std::abs(sound.right[end - 1])) < kInaudible) --end;
    const std::size_t fade = SampleCount(kFadeOut);
    sound.Resize(end + fade);
    for (std::size_t i = 0; i < fade; ++i) {
        // Reaches exactly 0 at the last sample.
        const float share = 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
        sound.left[end + i] *= share;
        sound.right[end + i] *= share;
    }
}

}  // namespace

float Loudness(const Stereo& sound, std::size_t window) {
    std::vector<double> energyBefore(sound.Size() + 1);
    LowPass leftBass(200);
    LowPass rightBass(200);
    double loudest = 0;
    for (std::size_t i = 0; i < sound.Size(); ++i) {
        const double left = sound.left[i] - leftBass(sound.left[i]);
        const double right = sound.right[i] - rightBass(sound.right[i]);
        energyBefore[i + 1] = energyBefore[i] + (left * left + right * right) / 2;
        // The difference of two running sums is the energy of the window that ends at i: with a
        // window of 3 and i = 4 it covers samples 2, 3 and 4. Near the start the window is cut
        // short.
        loudest = std::max(loudest, energyBefore[i + 1] - energyBefore[i + 1 - std::min(window, i + 1)]);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

Stereo Mixdown(const Score& score) {
    Stereo sound = PlayNotes(score);
    if (score.reverbMix > 0) AddReverb(sound, score.reverbTime, score.reverbMix);
    const bool loops = score.loopLength > 0;
    if (loops) WrapAround(sound, SampleCount(score.loopLength));

    // A loop is judged by its average over the whole length, an effect by its loudest moment.
    // Silence gives minus infinity, which the next line catches.
    const float loudness = Loudness(sound, loops ? sound.Size() : SampleCount(kEffectWindow));
    if (!std::isfinite(loudness)) throw engine::Error("the score makes no sound");
    const float gain = FromDecibels(score.level - loudness);
    for (Samples* channel : {&sound.left, &sound.right}) {
        for (float& sample : *channel) sample = RoundOff(sample * gain);
    }
    if (!loops) TrimTail(sound);
    return sound;
}

}  // namespace bake::sounds
