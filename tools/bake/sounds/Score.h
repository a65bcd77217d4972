#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sounds {

/// A way of making sound, and its settings. docs/sound.md explains each; times are in seconds.
struct Instrument {
    enum class Kind { Plucked, Blown, Struck, Noise };
    using Triple = std::array<float, 3>;

    Kind kind = Kind::Plucked;
    float pitch = 0;  ///< Hertz of degree 1; 0 follows the key.
    float attack = 0.001F;
    float decay = 1;
    float release = 0.1F;
    float ring = 0;
    float strum = 0;
    float loose = 0;
    float vibrato = 0.3F;  ///< Semitones.
    float vibratoRate = 5.4F;
    float bend = 0;  ///< Semitones off at the start.
    float bendTime = 0.05F;
    float hit = 0;
    float hitHz = 2500;
    float hitTime = 0.03F;
    float drive = 0;
    std::vector<Triple> body;  ///< Hertz, gain, quality.

    float position = 0.2F;
    float slope = 1.2F;
    float damping = 0.3F;

    std::vector<float> harmonics;
    float breath = 0;
    float detune = 0;  ///< Semitones.

    std::vector<Triple> partials;  ///< Frequency ratio, gain, decay.
    std::vector<Triple> clouds;    ///< Count, lowest and highest frequency ratio.
    float cloudGain = 0.1F;
    float bloom = 0;

    float sweep = 0;  ///< Semitones.
    float quality = 1;
};

struct Note {
    std::shared_ptr<const Instrument> instrument;
    double start = 0;  ///< Seconds.
    float length = 0;  ///< Seconds.
    float hertz = 0;
    float grace = 0;  ///< Semitones from the note to the grace note before it.
    float slide = 0;  ///< Semitones from the note to where it slides.
    bool vibrato = false;
    float gain = 1;
    float pan = 0;  ///< From -1, left, to 1.
};

/// One sound, ready to be played.
struct Score {
    std::map<std::string, std::shared_ptr<const Instrument>, std::less<>> instruments;
    std::vector<Note> notes;
    double loopLength = 0;  ///< Seconds; 0 for a sound that is played once.
    float reverbTime = 1;
    float reverbMix = 0;
    float level = -18;  ///< Decibels below full scale, as `Loudness` measures them.
    bool isWav = false;
};

/// Adds what a source says to the score. Throws an `Error` that names the file and the line.
void ReadScore(std::string_view fileName, const std::string& text, Score& score);

}  // namespace bake::sounds
