/*
 * Parses single words of a score: notes in numbered notation and pitch names. The helpers share a
 * view of what is left of the word and shorten it as they recognise marks, so the order of the
 * calls is the grammar: pitches, then ornaments, then a length. The whole word is passed along for
 * error messages.
 */
#include "bake/sounds/Notation.h"

#include <array>

#include "bake/sounds/Signal.h"
#include "bake/sounds/Words.h"
#include "engine/core/Error.h"

namespace bake::sounds {
namespace {

constexpr std::array<float, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr float kAccent = 4;  ///< Decibels.
constexpr float kSoft = -6;

bool Skip(std::string_view& rest, char mark) {
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
}

float TakePitch(std::string_view& rest, std::string_view word) {
    if (rest.empty() || rest[0] < '1' || rest[0] > '7') throw engine::Error("'{}' is not a note", word);
    float semitones = kMajorScale[rest[0] - '1'];
    // Octave marks add up: `6,` is 9 - 12 = -3.
    rest.remove_prefix(1);
    while (Skip(rest, '\'')) semitones += 12;
    while (Skip(rest, ',')) semitones -= 12;
    return semitones;
}

// The grace note is written first, so the first pitch read is moved to `grace` once a ^ follows.
// `6,^1+5>6` gives the pitches 0 and 7, a grace of -3 and a slide of 9.
void TakePitches(std::string_view& rest, std::string_view word, WrittenNote& note) {
    note.pitches = {TakePitch(rest, word)};
    if (Skip(rest, '^')) {
        const float main = TakePitch(rest, word);
        note.grace = note.pitches[0] - main;
        note.pitches[0] = main;
    }
    while (Skip(rest, '+')) note.pitches.push_back(TakePitch(rest, word));
    if (Skip(rest, '>')) note.slide = TakePitch(rest, word) - note.pitches[0];
}

}  // namespace

WrittenNote ReadNote(std::string_view word) {
    WrittenNote note;
    std::string_view rest = word;
    if (!Skip(rest, '0')) TakePitches(rest, word, note);

    while (!rest.empty() && rest[0] != ':') {
        switch (rest[0]) {
            case '~': note.vibrato = true; break;
            case '*': note.tremolo = true; break;
            // Repeated marks add up, so `!!` is 8 decibels.
            case '!': note.decibels += kAccent; break;
            case '?': note.decibels += kSoft; break;
            default: throw engine::Error("'{}' is not a note", word);
        }
        rest.remove_prefix(1);
    }
    if (Skip(rest, ':')) note.beats = ToPositive(rest);
    return note;
}

float ReadPitchName(std::string_view word) {
    const std::size_t letter = word.empty() ? std::string_view::npos : std::string_view("CDEFGAB").find(word[0]);
    if (letter == std::string_view::npos) throw engine::Error("'{}' is not a pitch", word);
    std::string_view rest = word.substr(1);
    const float flat = Skip(rest, 'b') ? 1 : 0;
    constexpr float kMiddleC = 261.6256F;
    // The letters are listed from C so that their places match those in the major scale. Bb3 is 11
    // - 1 - 12 = -2 semitones from middle C, about 233 Hz.
    return kMiddleC * FromSemitones(kMajorScale[letter] - flat + 12 * (ToNumber(rest) - 4));
}

}  // namespace bake::sounds
