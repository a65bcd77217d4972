/*
 * Adds the echoes of a hall to a sound in place. Both channels are averaged into one input, which
 * is cleared of rumble, smeared by four diffusers in a row and fed to eight delays. What leaves
 * the delays is the output and also, weakened and scattered, their next input, so the echoes grow
 * denser as they fade.
 */
#include "bake/sounds/Reverb.h"

#include <array>

namespace bake::sounds {
namespace {

/// In samples; primes, so that echoes seldom coincide.
constexpr std::array<std::size_t, 8> kEchoLengths{1153, 1399, 1693, 2011, 2381, 2741, 3167, 3571};
constexpr std::array<std::size_t, 4> kDiffuserLengths{113, 199, 347, 557};
constexpr float kDiffusion = 0.65F;

/// Keeps silence out of the range of denormal numbers, which are slow.
constexpr float kFloor = 1e-20F;

// A ring in which the oldest sample sits where the next one will be written. Oldest must therefore
// be read before Push, which overwrites it.
class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    [[nodiscard]] float Oldest() const { return samples_[cursor_]; }
    void Push(float sample) {
        samples_[cursor_] = sample + kFloor;
        if (++cursor_ == samples_.size()) cursor_ = 0;
    }

private:
    Samples samples_;
    std::size_t cursor_ = 0;
};

/// Spreads every value over all the others without changing their energy.
void Scatter(std::array<float, kEchoLengths.size()>& values) {
    // Replaces pairs by their sum and difference at distances 1, 2 and 4, which needs a power of
    // two as the number of values. Dividing by the root of 8 restores the energy: a lone 1 becomes
    // eight values of size 0.354, whose squares add up to 1.
    for (std::size_t span = 1; span < values.size(); span *= 2) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if ((i & span) != 0) continue;
            const float sum = values[i] + values[i + span];
            values[i + span] = values[i] - values[i + span];
            values[i] = sum;
        }
    }
    for (float& value : values) value /= std::sqrt(static_cast<float>(values.size()));
}

/// All-pass diffusers that feed a network of delays, each of which feeds all.
class Hall {
public:
    explicit Hall(float time) {
        for (const std::size_t length : kDiffuserLengths) diffusers_.emplace_back(length);
        for (const std::size_t length : kEchoLengths) {
            // The loss depends on the delay's own length, as a short delay is passed more often in
            // the same time than a long one.
            echoes_.push_back({Delay(length), LowPass(7000), LossPerStep(SecondsAt(length), time)});
        }
    }

    /// The left and the right answer to one sample.
    [[nodiscard]] std::array<float, 2> operator()(float input) {
        input -= rumble_(input);
        for (Delay& diffuser : diffusers_) {
            // The same factor on the way in and on the way out is what makes this an all-pass: it
            // spreads sound in time but leaves the balance of frequencies alone.
            const float fed = input + kDiffusion * diffuser.Oldest();
            input = diffuser.Oldest() - kDiffusion * fed;
            diffuser.Push(fed);
        }

        std::array<float, kEchoLengths.size()> values{};
        std::array<float, 2> out{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = echoes_[i].loss * echoes_[i].air(echoes_[i].delay.Oldest());
            // Even delays go left and odd ones right, which makes a stereo answer from one input.
            out[i % 2] += values[i] / 2;
        }
        Scatter(values);
        // Delays 0, 3 and 6 get the input with its sign turned, so that the eight do not all start
        // alike.
        for (std::size_t i = 0; i < values.size(); ++i)
            echoes_[i].delay.Push(values[i] + (i % 3 == 0 ? -input : input));
        return out;
    }

private:
    struct Echo {
        Delay delay;
        LowPass air;
        float loss;
    };

    LowPass rumble_{180};
    std::vector<Delay> diffusers_;
    std::vector<Echo> echoes_;
};

}  // namespace

void AddReverb(Stereo& sound, float time, float mix) {
    // Makes room for the echoes first, so that the loop below also runs through the time after the
    // last note.
    sound.Resize(sound.Size() + SampleCount(time));
    Hall hall(time);
    for (std::size_t i = 0; i < sound.Size(); ++i) {
        const auto [left, right] = hall((sound.left[i] + sound.right[i]) / 2 + kFloor);
        sound.left[i] += mix * left;
        sound.right[i] += mix * right;
    }
}

}  // namespace bake::sounds
