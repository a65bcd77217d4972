/*
 * Checks the path from the text of a score to a sound file. Read parses a text into a Score,
 * Mixdown renders that to stereo samples, and EncodeWav and EncodeMp3 pack the samples into bytes.
 * The tests look in at each stage: at the notes and the error messages, at pitch and loudness, and
 * at what SDL's mixer decodes from the files.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <span>

#include "bake/sounds/Encode.h"
#include "bake/sounds/Mixdown.h"
#include "engine/core/Error.h"

namespace bake::sounds {
namespace {

Score Read(const std::string& text) {
    Score score;
    // The instruments go into the same score first, because the play lines of the text name them.
    // They come as a file of their own, so the lines of the text still count from 1.
    ReadScore("orchestra.txt",
              "instrument string plucked decay=3\n"
              "instrument pipe blown harmonics=1,0.3 attack=0.02 vibrato=0\n"
              "instrument bell struck partials=1:1:3,2.76:0.3:1\n",
              score);
    ReadScore("Test.sound", text, score);
    return score;
}

float Strength(const Samples& samples, double hertz) {
    std::complex<double> sum;
    // Correlates the first half second with a pure tone: a part of that pitch adds up, while
    // others turn against the tone and largely cancel. A shorter sound is used whole.
    for (std::size_t i = 0; i < std::min(samples.size(), SampleCount(0.5)); ++i)
        sum += std::polar(1.0, kTau * hertz * SecondsAt(i)) * double{samples[i]};
    return static_cast<float>(std::abs(sum));
}

/// As the game's mixer reads a file.
Samples DecodeLeft(const std::string& file) {
    // The dummy driver lets the mixer open on a machine without a sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024), 0);
    Samples left;
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1)) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // The length is in bytes and the samples are 16 bits wide, left and right in turn, so
        // steps of two pick the left ones. If loading fails, the result stays empty and the
        // caller's size check reports it.
        for (std::size_t i = 0; i < chunk->alen / 2; i += 2) left.push_back(samples[i] / 32768.0F);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return left;
}

TEST(Score, PlacesAndTunesTheNotesOfItsPhrases) {
    const Score score = Read(
        "tempo 120\nkey A3\n"
        "phrase tune 1:.5 5, 0:1  # A rest, and the line goes on.\n"
        "    2^1+1'>3:2 |\n"
        "play pipe bar=2 octave=1  $tune*2");
    // At 120 a beat lasts 0.5 s, so bar 2 starts at 2 s. The notes of half a beat start at 2 and
    // 2.25, the rest fills 2.5 to 3, and the chord lasts until the repeat at 4. Key A3 raised by
    // an octave makes degree 1 440 Hz; the comma lowers the fifth to 329.63.
    const std::vector<std::pair<double, float>> expected{{2, 440}, {2.25, 329.63F}, {3, 440}, {3, 880}, {4, 440}};
    ASSERT_EQ(score.notes.size(), 8U);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(score.notes[i].start, expected[i].first);
        EXPECT_NEAR(score.notes[i].hertz, expected[i].second, 0.01);
    }
    // Both are in semitones from the note: degree 2 lies two above degree 1, and degree 3 four.
    EXPECT_EQ(score.notes[2].grace, 2);
    EXPECT_EQ(score.notes[2].slide, 4);
}

TEST(Score, AnErrorNamesTheFileTheLineAndTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"play pipe 1 2 3 |", "a bar line falls after 3 beats"},
        {"play pipe 1 8", "'8' is not a note"},
        {"play pipe 1:0", "'0' is not above 0"},
        {"play pipe $tune", "there is no phrase '$tune'"},
        {"play pipe loud=1 1", "there is no option 'loud'"},
        {"play tuba 1", "there is no instrument 'tuba'"},
        {"instrument tuba brass", "there is no kind of instrument 'brass'"},
        {"tempo fast", "'fast' is not a number"},
        {"key H4", "'H4' is not a pitch"},
    };
    for (const auto& [line, fault] : cases) {
        const std::string text = "# A remark.\n\n" + line;
        EXPECT_THAT([&] { Read(text); },
                    testing::ThrowsMessage<engine::Error>(testing::StrEq("Test.sound:3: " + fault)));
    }
}

TEST(Synthesiser, EveryPitchedInstrumentIsInTuneLowAndHigh) {
    for (const char* instrument : {"string", "pipe", "bell"}) {
        for (const auto& [key, hertz] : {std::pair{"A2", 110.0}, {"A6", 1760.0}}) {
            const Samples samples = Mixdown(Read(fmt::format("key {}\nplay {} 1", key, instrument))).left;
            // A cent is a 1200th of an octave, so the factor is about 1.0058: 0.6 Hz away at 110
            // Hz and 10 Hz at 1760.
            const double tenCents = std::exp2(10.0 / 1200);
            EXPECT_GT(Strength(samples, hertz), Strength(samples, hertz * tenCents)) << instrument << key;
            EXPECT_GT(Strength(samples, hertz), Strength(samples, hertz / tenCents)) << instrument << key;
        }
    }
}

TEST(Mixdown, MeetsTheLevelButNeverPassesTheCeiling) {
    EXPECT_NEAR(Loudness(Mixdown(Read("level -24\nplay string 1 5")), SampleCount(0.1)), -24, 0.1);
    EXPECT_LE(std::ranges::max(Mixdown(Read("level 0\nplay string 1 5")).left), kCeiling);
    // A lone rest is silent, and no gain could bring silence to a level.
    EXPECT_THROW(static_cast<void>(Mixdown(Read("play string 0"))), engine::Error);
}

TEST(Mixdown, ALoopRingsOverItsSeamAndComesBackFromEitherFormatSampleForSample) {
    // One bar of four beats lasts 2 s. The bell sounds after 3.5 beats, at 1.75 s, so most of its
    // ring and reverb falls past the end and has to be heard at the start.
    const Stereo loop = Mixdown(Read("tempo 120\nloop 1\nreverb 2 mix=0.3\nlevel -24\nplay bell 0:3.5 1"));
    ASSERT_EQ(loop.Size(), SampleCount(2));
    EXPECT_GT(std::ranges::max(std::span(loop.left).first(1000)), 0.03F);
    // Carries the last step on by one sample: the first sample must lie close to that, or the seam
    // would click.
    const float stepBefore = loop.left.back() - loop.left[loop.Size() - 2];
    EXPECT_NEAR(loop.left.front(), loop.left.back() + stepBefore, 0.002);

    // A 16-bit step is about 0.00003, well within the tolerance for WAV; MP3 is lossy and gets
    // more. The equal size matters for both, since padding would leave a gap in the loop.
    for (const auto& [file, tolerance] : {std::pair{EncodeWav(loop), 1e-4}, {EncodeMp3(loop), 0.03}}) {
        const Samples decoded = DecodeLeft(file);
        ASSERT_EQ(decoded.size(), loop.Size());
        for (std::size_t i = 0; i < decoded.size(); ++i) ASSERT_NEAR(decoded[i], loop.left[i], tolerance) << i;
    }
}

}  // namespace
}  // namespace bake::sounds
