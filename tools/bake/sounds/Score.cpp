/*
 * Reads the text of a score into a list of timed notes and a few settings of the whole. The text
 * is split into statements, which one Reader carries out from top to bottom. Tempo, key, phrases
 * and instruments are state that later statements use, so they have to stand before the lines that
 * rely on them. A play statement turns its words into written notes, places them in time and
 * passes them through Sound, and AddTremolo where asked, to Add, which appends them to the score.
 */
#include "bake/sounds/Score.h"

#include <algorithm>

#include "bake/sounds/InstrumentReader.h"
#include "bake/sounds/Notation.h"
#include "bake/sounds/Signal.h"
#include "bake/sounds/Words.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"

namespace bake::sounds {
namespace {

using engine::Error;
using Words = std::vector<std::string_view>;
using Phrase = std::vector<WrittenNote>;

constexpr float kBeatsPerBar = 4;
constexpr float kTremoloGap = 0.075F;  ///< Seconds between strokes.

/// Who plays a line, and how.
struct Player {
    std::shared_ptr<const Instrument> instrument;
    float bar = 1;
    float octave = 0;
    float gain = 0;   ///< Decibels.
    float swell = 0;  ///< Decibels more by the end of the line.
    float pan = 0;
};

float BeatsOf(const Phrase& phrase) {
    float beats = 0;
    for (const WrittenNote& note : phrase) beats += note.beats;
    return beats;
}

// The names of phrases are views into the text of the score, so that text has to outlive the
// reader.
class Reader {
public:
    explicit Reader(Score& score) : score_(score) {}

    // Expects at least one word, which SplitStatements provides. It takes a copy because it strips
    // the keyword and the value, leaving the words that belong to them.
    void ReadStatement(Words words) {
        if (words.size() < 2) throw Error("'{}' needs a value", words[0]);
        const std::string_view keyword = words[0];
        const std::string_view value = words[1];
        words.erase(words.begin(), words.begin() + 2);

        if (keyword == "instrument") return Define(value, words);
        // The phrase is read before its entry is made or replaced, so it may quote its own former
        // content, but not a name that has yet to be defined.
        if (keyword == "phrase") return void(phrases_[value] = ReadPhrase(words));
        if (keyword == "play") return Play(value, words);

        Options options(words);
        if (keyword == "tempo") {
            secondsPerBeat_ = 60.0 / ToPositive(value);
        } else if (keyword == "key") {
            keyHertz_ = ReadPitchName(value);
        } else if (keyword == "loop") {
            // Uses the tempo in force here: at 120 beats a minute, 8 bars are 0.5 * 4 * 8 = 16
            // seconds. A tempo given later does not change it.
            score_.loopLength = secondsPerBeat_ * kBeatsPerBar * ToPositive(value);
        } else if (keyword == "reverb") {
            score_.reverbTime = ToPositive(value);
            options.Take("mix", score_.reverbMix);
        } else if (keyword == "level") {
            score_.level = ToNumber(value);
        } else if (keyword == "format" && (value == "wav" || value == "mp3")) {
            score_.isWav = value == "wav";
        } else {
            throw Error("there is no statement '{} {}'", keyword, value);
        }
        options.Finish();
    }

private:
    void Define(std::string_view name, const Words& words) {
        if (words.empty()) throw Error("the instrument '{}' needs a kind", name);
        const Options options({words.begin() + 1, words.end()});
        // Makes a new object even for a known name, so notes already written keep the instrument
        // they were played with.
        score_.instruments[std::string(name)] = std::make_shared<Instrument>(ReadInstrument(words[0], options));
    }

    [[nodiscard]] Phrase ReadPhrase(const Words& words) const {
        Phrase phrase;
        float beats = 1;
        for (const std::string_view word : words) {
            if (word == "|") {
                // The signed distance to the nearest full bar, so sums a little under or over both
                // pass: 7.999 and 8.001 are fine, while 7 gives -1 and is refused. The tolerance
                // absorbs the rounding of lengths such as thirds.
                const float over = std::remainder(BeatsOf(phrase), kBeatsPerBar);
                if (std::abs(over) > 0.01F) throw Error("a bar line falls after {} beats", BeatsOf(phrase));
            } else if (word.starts_with('$')) {
                Quote(word, phrase);
            } else {
                WrittenNote& note = phrase.emplace_back(ReadNote(word));
                // A note without a length takes that of the note before, starting from 1: `1:2 3
                // 5:1` lasts 2, 2 and 1 beats. A quoted phrase leaves the carried length as it
                // was.
                note.beats = beats = note.beats > 0 ? note.beats : beats;
            }
        }
        return phrase;
    }

    void Quote(std::string_view word, Phrase& phrase) const {
        const Words halves = Split(word, '*');
        const auto quoted = phrases_.find(halves[0].substr(1));
        if (quoted == phrases_.end()) throw Error("there is no phrase '{}'", halves[0]);
        // A fraction is cut off, so `$tune*2.5` is played twice.
        const int times = halves.size() > 1 ? static_cast<int>(ToPositive(halves[1])) : 1;
        for (int i = 0; i < times; ++i) phrase.insert(phrase.end(), quoted->second.begin(), quoted->second.end());
    }

    void Play(std::string_view name, const Words& words) {
        const auto instrument = score_.instruments.find(name);
        if (instrument == score_.instruments.end()) throw Error("there is no instrument '{}'", name);
        // Options come first, and the first word without a = begins the notes. If there is none,
        // the phrase is empty and nothing is played.
        const auto firstNote = std::ranges::find_if(words, [](auto word) { return word.find('=') == word.npos; });

        Player player{instrument->second};
        Options options({words.begin(), firstNote});
        options.Take("bar", player.bar);
        options.Take("octave", player.octave);
        options.Take("gain", player.gain);
        options.Take("swell", player.swell);
        options.Take("pan", player.pan);
        options.Finish();
        if (player.bar < 1) throw Error("the first bar is bar 1");

        const Phrase phrase = ReadPhrase({firstNote, words.end()});
        const float total = BeatsOf(phrase);
        double beat = 0;
        for (const WrittenNote& written : phrase) {
            // The swell is taken at the start of a note, so the last one stays short of the full
            // amount: four notes of one beat with a swell of 8 get 0, 2, 4 and 6 decibels.
            const float decibels = player.gain + player.swell * static_cast<float>(beat) / total + written.decibels;
            // Bars count from 1: bar 3 and beat 1.5 at half a second per beat is (2 * 4 + 1.5) *
            // 0.5 = 4.75 seconds.
            Sound(player, written, ((player.bar - 1) * kBeatsPerBar + beat) * secondsPerBeat_, decibels);
            beat += written.beats;
        }
    }

    void Sound(const Player& player, const WrittenNote& written, double start, float decibels) {
        const Instrument& instrument = *player.instrument;
        // An instrument with a pitch of its own ignores the key of the score.
        const float degreeOne = instrument.pitch > 0 ? instrument.pitch : keyHertz_;
        for (const float pitch : written.pitches) {
            const Note note{.instrument = player.instrument,
                            .start = start,
                            .length = static_cast<float>(written.beats * secondsPerBeat_),
                            .hertz = degreeOne * FromSemitones(pitch + 12 * player.octave),
                            .grace = written.grace,
                            .slide = written.slide,
                            .vibrato = written.vibrato,
                            .gain = FromDecibels(decibels),
                            .pan = std::clamp(player.pan, -1.0F, 1.0F)};
            written.tremolo ? AddTremolo(note) : Add(note);
            // Moves the next note of the chord only, as `start` is a copy: a strum of 0.02 puts
            // three pitches at 0, 0.02 and 0.04 seconds. A rest has no pitches and so adds
            // nothing.
            start += instrument.strum;
        }
    }

    /// Strokes up and down, each of which stops the one before.
    void AddTremolo(const Note& held) {
        // Rounds down and then stretches the strokes to fill the note: 0.5 seconds hold 6 strokes
        // of 0.083. At least one is kept, so the division below cannot be by zero.
        const int strokes = std::max(1, static_cast<int>(held.length / kTremoloGap));
        Instrument damped = *held.instrument;
        damped.ring = 0;
        damped.release = kTremoloGap;

        Note stroke = held;
        stroke.instrument = std::make_shared<Instrument>(damped);
        stroke.length = held.length / static_cast<float>(strokes);
        for (int i = 0; i < strokes; ++i) {
            // The last stroke gets the undamped instrument back, so the note rings out as a plain
            // one would.
            if (i == strokes - 1) stroke.instrument = held.instrument;
            // The first stroke is the strongest; after it weak ones at 0.48 alternate with
            // stronger ones at 0.6.
            stroke.gain = held.gain * (i == 0 ? 1.0F : i % 2 == 0 ? 0.6F : 0.48F);
            Add(stroke);
            stroke.start += stroke.length;
            // The grace note belongs to the first stroke alone.
            stroke.grace = 0;
        }
    }

    /// A loose player is a little late and uneven, as people are.
    void Add(Note note) {
        const float loose = note.instrument->loose;
        // At a looseness of 1 a note comes up to 12 milliseconds late, never early, and up to 1.5
        // decibels louder or softer. At 0 both changes vanish, though the two numbers are still
        // drawn.
        note.start += random_.Range(0.0F, 0.012F * loose);
        note.gain *= FromDecibels(random_.Range(-1.5F, 1.5F) * loose);
        score_.notes.push_back(std::move(note));
    }

    Score& score_;
    std::map<std::string_view, Phrase> phrases_;
    double secondsPerBeat_ = 1;
    float keyHertz_ = ReadPitchName("D4");
    engine::Random random_;
};

struct Statement {
    int line;
    Words words;
};

/// A line that starts with a space continues the one before.
std::vector<Statement> SplitStatements(std::string_view text) {
    std::vector<Statement> statements;
    for (const std::string_view line : Split(text, '\n')) {
        // Cuts off a comment first. A line that holds nothing else is skipped and does not break a
        // continuation around it.
        const Words words = Split(line.substr(0, line.find('#')), ' ');
        if (words.empty()) continue;
        if (!line.starts_with(' ') || statements.empty()) {
            // Counts the line breaks before this line in the text itself, which works because the
            // line is a view into it. Continued lines keep the number of the first.
            statements.push_back({1 + static_cast<int>(std::count(text.data(), line.data(), '\n')), {}});
        }
        statements.back().words.insert(statements.back().words.end(), words.begin(), words.end());
    }
    return statements;
}

}  // namespace

// Fills the score as it goes, so after an error it holds what the statements before had added.
void ReadScore(std::string_view fileName, const std::string& text, Score& score) {
    Reader reader(score);
    for (const Statement& statement : SplitStatements(text)) {
        try {
            reader.ReadStatement(statement.words);
        } catch (const Error& error) {
            throw Error("{}:{}: {}", fileName, statement.line, error.what());
        }
    }
}

}  // namespace bake::sounds
