/*
 * Checks clip lengths, voice timing and how the mixer follows a source. The fixture gives each
 * test a source with a one-second clip, and time passes only as the tests run frames. Voices are
 * timed without opening a device; another test opens SDL's dummy driver and compares mixer
 * channels with the source after running frames.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <lame/lame.h>

#include "engine/core/Time.h"
#include "support/RuntimeTest.h"
#include "support/Wav.h"

namespace engine {
namespace {

using test::Wav;

// A buffer size of 0 turns off LAME's bounds check, so `bytes` must be large enough by itself. The
// ID3v2 tag puts a header before the first audio frame.
std::string Mp3(int rate, int seconds) {
    std::vector<short> samples(static_cast<std::size_t>(rate * seconds));
    std::vector<unsigned char> bytes(samples.size() * 2 + 16384);
    lame_t encoder = lame_init();
    lame_set_in_samplerate(encoder, rate);
    lame_set_out_samplerate(encoder, rate);
    id3tag_add_v2(encoder);
    id3tag_set_title(encoder, "A title");
    lame_init_params(encoder);
    int size = lame_encode_buffer(encoder, samples.data(), samples.data(), rate * seconds, bytes.data(), 0);
    size += lame_encode_flush(encoder, bytes.data() + size, 0);
    lame_close(encoder);
    return {bytes.begin(), bytes.begin() + size};
}

class AudioTest : public test::RuntimeTest {
protected:
    AudioTest() { source.SetClip(std::make_shared<AudioClip>("second", Wav(1))); }

    AudioSource source;
};

TEST_F(AudioTest, ClipsAreMeasuredWithoutASoundCard) {
    EXPECT_FLOAT_EQ(AudioClip("wav", Wav(1.5F)).Length(), 1.5F);
    // The encoder adds delay and fills whole frames, hence the tolerance. The rates cover MPEG-1
    // and MPEG-2, with 1152 and 576 samples a frame.
    for (const int rate : {44100, 22050}) EXPECT_NEAR(AudioClip("mp3", Mp3(rate, 2)).Length(), 2, 0.12) << rate;
    for (const char* bytes : {"", "RIFF", "ID3", "ID3\x04..\x7F\x7F\x7F\x7F", "\xFF\xFB\xFF\xFF"}) {
        EXPECT_THROW(AudioClip("bad", bytes), Error);
    }
}

TEST_F(AudioTest, VoicesRunOnRealFrameTimeAndWaitWhilePaused) {
    // Game time stands still, so only real time can end the clip: 0.5 + 0.4 s is short of its one
    // second, another 0.2 s passes it, and the paused 2 s do not count.
    Instance<Time>().timeScale = 0;
    source.Play();
    RunSeconds(0.5F);
    source.Pause();
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    RunSeconds(0.4F);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // Three whole loops and 0.25 s of the fourth.
    RunSeconds(3.25F);
    EXPECT_NEAR(source.Position(), 0.25, 0.01);
    source.Stop();
    EXPECT_TRUE(Instance<Audio>().Playing().empty());
}

TEST_F(AudioTest, TheSoundCardFollowsTheVoices) {
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Instance<Audio>().OpenDevice());
    source.SetClip(std::make_shared<AudioClip>("mp3", Mp3(44100, 1)));
    source.SetLoop(true);
    source.Play();
    RunFrames();
    EXPECT_EQ(Mix_Playing(-1), 1);
    source.SetVolume(0.5F);
    source.Pause();
    RunFrames();
    // A volume of -1 only queries the channel.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Mix_Paused(0));
    source.UnPause();
    RunFrames();
    EXPECT_FALSE(Mix_Paused(0));
    source.Stop();
    RunFrames();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, WithoutASoundCardTheGameIsMerelySilent) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(Instance<Audio>().OpenDevice());
    source.Play();
    RunFrames();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
