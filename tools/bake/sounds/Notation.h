#pragma once

#include <string_view>
#include <vector>

namespace bake::sounds {

/// One word of numbered notation, such as `6,^1+5>6~!:1.5`. Pitches are semitones above degree 1.
struct WrittenNote {
    std::vector<float> pitches;  ///< None for a rest.
    float grace = 0;             ///< Relative to the first pitch, as is `slide`.
    float slide = 0;
    bool vibrato = false;
    bool tremolo = false;
    float decibels = 0;
    float beats = 0;  ///< 0 when the word gives no length.
};

/// Throws an `Error` for a word that is no note.
[[nodiscard]] WrittenNote ReadNote(std::string_view word);

/// The frequency of a name such as D4 or Bb3.
[[nodiscard]] float ReadPitchName(std::string_view word);

}  // namespace bake::sounds
