#include "bake/sounds/Synthesiser.h"

#include <array>

#include <algorithm>
#include <complex>

namespace bake::sounds {
namespace {

using engine::Random;

/// Pitch and envelopes are worked out once for this many samples.
constexpr std::size_t kBlock = 16;
constexpr float kHighestHertz = 16000;
constexpr float kSampleTime = 1.0F / kSampleRate;

float Noise(Random& random) {
    return random.Range(-1.0F, 1.0F);
}

/// The frequency `time` seconds into a note, with all its ornaments.
float HertzAt(const Note& note, float time) {
    const Instrument& instrument = *note.instrument;
    const float slideSpan = std::min(note.length, 0.8F);
    float semitones = note.grace * (1 - Ease(time, 0.06F, 0.025F)) +
                      note.slide * Ease(time, 0.3F * slideSpan, 0.35F * slideSpan) +
                      instrument.bend * std::exp(-time / instrument.bendTime);
    // A wind player's tone is never quite still, marked or not.
    const float depth = note.vibrato ? 1 : instrument.kind == Instrument::Kind::Blown ? 0.35F : 0;
    if (depth > 0) {
        const float wave = std::sin(kTau * instrument.vibratoRate * time);
        semitones += instrument.vibrato * depth * Ease(time, 0.18F, 0.45F) * wave;
    }
    return note.hertz * FromSemitones(semitones);
}

/// The frequency for each block of a note.
std::vector<float> PitchCurve(const Note& note, std::size_t samples) {
    std::vector<float> curve(samples / kBlock + 1);
    for (std::size_t block = 0; block < curve.size(); ++block) curve[block] = HertzAt(note, SecondsAt(block * kBlock));
    return curve;
}

/// Between the second and third of four samples, on the cubic through all of them.
float Interpolate(const float* four, float share) {
    const float before = share + 1;
    const float after = share - 1;
    const float beyond = share - 2;
    return (before * share * after * four[3] - share * after * beyond * four[0]) / 6 +
           (before * after * beyond * four[1] - before * share * beyond * four[2]) / 2;
}

/// The shape of a string's first swing: plucked at `position`, it lacks the harmonics that have a node there.
float FirstSwing(const Instrument& string, float hertz, float phase) {
    float sum = 0;
    for (int harmonic = 1; harmonic <= 40 && harmonic * hertz < kHighestHertz; ++harmonic) {
        const auto k = static_cast<float>(harmonic);
        sum += std::sin(kTau / 2 * k * string.position) * std::pow(k, -string.slope) * std::sin(kTau * k * phase);
    }
    return sum;
}

/// A wave that runs round a delay of one period, losing a little each time, and more of its treble.
Samples Pluck(const Note& note) {
    const Instrument& string = *note.instrument;
    const float held = note.length + string.ring;
    Samples out(SampleCount(std::min(held + string.release, string.decay)));
    const std::vector<float> pitch = PitchCurve(note, out.size());
    const float loss = LossPerStep(1 / note.hertz, string.decay);
    const float firstPeriod = kSampleRate / pitch[0];

    float previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The treble filter itself delays by `damping` samples.
        const double source = static_cast<double>(i) - std::max(kSampleRate / pitch[i / kBlock] - string.damping, 3.0F);
        if (source < 1) {
            out[i] = FirstSwing(string, pitch[0], static_cast<float>(i) / firstPeriod);
            previous = out[0];
            continue;
        }
        const auto whole = static_cast<std::size_t>(source);
        const float delayed = Interpolate(&out[whole - 1], static_cast<float>(source - static_cast<double>(whole)));
        out[i] = loss * (delayed + string.damping * (previous - delayed));
        previous = delayed;
    }
    for (std::size_t i = SampleCount(held); i < out.size(); ++i) out[i] *= 1 - Ease(SecondsAt(i), held, string.release);
    return out;
}

/// One period of a tone, to be read at any pitch.
class WaveTable {
public:
    WaveTable(const std::vector<float>& harmonics, std::size_t count) {
        for (std::size_t k = 0; k < std::min(count, harmonics.size()); ++k) {
            for (std::size_t i = 0; i <= kSize; ++i) {
                values_[i] += harmonics[k] * std::sin(kTau * static_cast<float>((k + 1) * i) / kSize);
            }
        }
    }

    /// `phase` is in [0, 1).
    [[nodiscard]] float At(float phase) const {
        const float place = phase * kSize;
        const auto whole = static_cast<std::size_t>(place);
        return values_[whole] + (place - static_cast<float>(whole)) * (values_[whole + 1] - values_[whole]);
    }

private:
    static constexpr std::size_t kSize = 1024;
    std::array<float, kSize + 1> values_{};
};

/// A held tone that is brighter the louder it is, with the hiss of the air around it.
Samples Blow(const Note& note, Random& random) {
    const Instrument& pipe = *note.instrument;
    Samples out(SampleCount(note.length + pipe.release));
    const std::vector<float> pitch = PitchCurve(note, out.size());
    const WaveTable dull(pipe.harmonics, 1);
    const WaveTable bright(pipe.harmonics, static_cast<std::size_t>(kHighestHertz / note.hertz));

    Samples envelope(out.size());
    LowPass waver(6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = SecondsAt(i);
        const float arch =
            0.8F + 0.2F * Ease(time, 0, 0.4F * note.length) - 0.3F * Ease(time, 0.6F * note.length, 1.2F);
        envelope[i] = Ease(time, 0, pipe.attack) * (1 - Ease(time, note.length - 0.02F, pipe.release)) * arch *
                      (1 + 4 * waver(Noise(random)));
    }

    const int sideVoices = pipe.detune > 0 ? 1 : 0;
    for (int voice = -sideVoices; voice <= sideVoices; ++voice) {
        const float step = FromSemitones(static_cast<float>(voice) * pipe.detune) * kSampleTime;
        const float share = voice == 0 ? 1 : 0.4F;
        float phase = random.Range(0.0F, 0.99F);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float plain = dull.At(phase);
            out[i] += share * envelope[i] * (plain + envelope[i] * (bright.At(phase) - plain));
            phase += pitch[i / kBlock] * step;
            phase -= std::floor(phase);
        }
    }

    BandPass inPipe(note.hertz * 2, 6);
    BandPass atLips(4200, 0.8F);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float noise = Noise(random);
        out[i] += pipe.breath * envelope[i] * (3 * inPipe(noise) + 0.4F * atLips(noise));
    }
    return out;
}

/// One mode of a struck body: a sine that swells for `bloom` seconds, if at all, and dies away.
void AddMode(Samples& out, const std::vector<float>& pitch, const Instrument::Triple& mode, float bloom, float phase) {
    const auto [ratio, gain, decay] = mode;
    if (pitch[0] * ratio > kHighestHertz) return;
    const std::size_t end = std::min(out.size(), SampleCount(decay * 1.2F));
    const float loss = LossPerStep(kSampleTime, decay);
    std::complex<float> arm = std::polar(gain, phase);
    for (std::size_t begin = 0; begin < end; begin += kBlock) {
        const std::complex<float> turn = std::polar(loss, kTau * pitch[begin / kBlock] * ratio * kSampleTime);
        const float swell = bloom > 0 ? 0.15F + 0.85F * Ease(SecondsAt(begin), 0, bloom) : 1;
        for (std::size_t i = begin; i < std::min(begin + kBlock, end); ++i) {
            out[i] += swell * arm.imag();
            arm *= turn;
        }
    }
}

/// Drums, bells and gongs: the listed modes, and clouds of random ones for the wash of metal.
Samples Strike(const Note& note, Random& random) {
    const Instrument& body = *note.instrument;
    float longest = body.clouds.empty() ? body.hitTime : body.decay;
    for (const auto& partial : body.partials) longest = std::max(longest, partial[2]);
    Samples out(SampleCount(longest));
    const std::vector<float> pitch = PitchCurve(note, out.size());

    for (const auto& partial : body.partials) AddMode(out, pitch, partial, 0, 0);
    for (const auto& [count, lowest, highest] : body.clouds) {
        Random casting(static_cast<std::uint64_t>(count));  // It is the same piece of metal at every stroke.
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const float height = casting.Value();
            const float gain = body.cloudGain * casting.Range(0.4F, 1.0F) * (1 - 0.7F * height);
            const Instrument::Triple mode{lowest * std::pow(highest / lowest, height), gain,
                                          body.decay * (1 - 0.6F * height)};
            AddMode(out, pitch, mode, body.bloom * height, random.Range(0.0F, kTau));
        }
    }
    return out;
}

/// A band of noise that sweeps away from the note's pitch while it dies down.
Samples Hiss(const Note& note, Random& random) {
    const Instrument& air = *note.instrument;
    Samples out(SampleCount(air.attack + air.decay));
    BandPass band(note.hertz, air.quality);
    BandPass again(note.hertz, air.quality);
    const float loss = LossPerStep(kSampleTime, air.decay);
    float gain = std::sqrt(air.quality * kSampleRate / note.hertz) / 2;  // Makes up for the narrow band.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % kBlock == 0) {
            const float hertz = note.hertz * FromSemitones(air.sweep * SecondsAt(i) / SecondsAt(out.size()));
            band.Tune(hertz);
            again.Tune(hertz);
        }
        if (SecondsAt(i) > air.attack) gain *= loss;
        out[i] = gain * again(band(Noise(random))) * Ease(SecondsAt(i), 0, air.attack);
    }
    return out;
}

/// The noise of the nail, the stick or the tongue.
void AddHit(Samples& out, const Instrument& instrument, Random& random) {
    BandPass band(instrument.hitHz, 0.9F);
    const float loss = LossPerStep(kSampleTime, instrument.hitTime);
    float gain = instrument.hit * std::sqrt(kSampleRate / instrument.hitHz) / 2;
    for (std::size_t i = 0; i < std::min(out.size(), SampleCount(instrument.hitTime)); ++i) {
        out[i] += gain * band(Noise(random));
        gain *= loss;
    }
}

void AddBody(Samples& out, const Instrument& instrument) {
    const Samples bare = out;
    for (const auto& [hertz, gain, quality] : instrument.body) {
        BandPass resonance(hertz, quality);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += gain * resonance(bare[i]);
    }
}

Samples Excite(const Note& note, Random& random) {
    switch (note.instrument->kind) {
        case Instrument::Kind::Plucked: return Pluck(note);
        case Instrument::Kind::Blown: return Blow(note, random);
        case Instrument::Kind::Struck: return Strike(note, random);
        case Instrument::Kind::Noise: return Hiss(note, random);
    }
    return {};
}

}  // namespace

Samples Synthesise(const Note& note, Random& random) {
    const Instrument& instrument = *note.instrument;
    Samples out = Excite(note, random);
    AddHit(out, instrument, random);
    AddBody(out, instrument);
    if (instrument.drive > 0) {
        for (float& sample : out) sample = std::tanh(sample * instrument.drive);
    }

    // Ramps too short to hear, so that no note begins or ends with a click.
    constexpr std::size_t kRampIn = 24;
    constexpr std::size_t kRampOut = 256;
    for (std::size_t i = 0; i < std::min(out.size(), kRampIn); ++i) out[i] *= static_cast<float>(i) / kRampIn;
    for (std::size_t i = 0; i < std::min(out.size(), kRampOut); ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / kRampOut;
    }
    return out;
}

}  // namespace bake::sounds
