/*
 * Checks music and effects by asking the audio engine which voices are playing, with which clip
 * and at what volume. The clips are generated with known lengths, so that time can be run past
 * their end to tell looping, paused and finished sounds apart. The volumes come from the player's
 * settings.
 */
#include "data/SoundUtl.h"

#include "data/SampleGame.h"
#include "support/Wav.h"

namespace test {
namespace {

class Sounds : public SampleGame {
protected:
    void ProvideTables() override {
        SampleGame::ProvideTables();
        for (const std::string name : {"Home", "Other", "Fight"}) AddAsset("Sounds/" + name + ".mp3", Wav(2));
        AddAsset("Sounds/Hit.mp3", Wav(0.2F));
        SoundUtl::Inst();  // As at boot: before the saves are loaded.
    }

    static std::vector<engine::Voice> Playing() { return engine::Instance<engine::Audio>().Playing(); }

    static auto Heard(const std::string& name, float volume) {
        return AllOf(Field(&engine::Voice::clip, Pointee(Property(&engine::AudioClip::Name, HasSubstr(name)))),
                     Field(&engine::Voice::volume, volume));
    }
};

TEST_F(Sounds, MusicLoopsAtTheSavedVolumeWhichChangesOnlyWhenAsked) {
    RestartWith({{"PlayerFile", R"({"bgVoice":0.25})"}});
    SoundUtl::Inst().PlayeNormalBGM("Home");
    EXPECT_THAT(Playing(), ElementsAre(Heard("Home", 0.25F)));
    RunFrames();
    Player().SetBgVoice(1);
    // Longer than the 2-second clip, so only a loop can still be playing.
    RunSeconds(3);
    EXPECT_THAT(Playing(), ElementsAre(Heard("Home", 0.25F)));
    SoundUtl::Inst().ChangeBgVoice();
    EXPECT_THAT(Playing(), ElementsAre(Heard("Home", 1)));
}

TEST_F(Sounds, TheFirstHomeMusicGoesOnWhereTheBattlePausedIt) {
    SoundUtl& sounds = SoundUtl::Inst();
    sounds.PlayeNormalBGM("Home");
    RunSeconds(0.5F);
    sounds.PlayeFightBGM("Fight");
    RunSeconds(1);
    EXPECT_THAT(Playing(), ElementsAre(Heard("Fight", 0.5F)));
    // The name asked for gives way to the paused Home, whose position is still 0.5 after a second
    // of battle.
    sounds.PlayeNormalBGM("Other");
    EXPECT_THAT(Playing(), ElementsAre(Heard("Home", 0.5F)));
    EXPECT_NEAR(sounds.bgSound1.Position(), 0.5, 0.02);
}

TEST_F(Sounds, FinishedEffectSourcesComeBackEveryThirtyFrames) {
    SoundUtl& sounds = SoundUtl::Inst();
    Player().SetEffectVoice(0.75F);
    sounds.PlayEffect("Hit");
    sounds.PlayEffect("Other");
    EXPECT_THAT(Playing(), ElementsAre(Heard("Hit", 0.75F), Heard("Other", 0.75F)));
    // By now Hit has ended while Other plays on, but the finished source is not reused before
    // frame 30, so the next effect needs a third. One frame later it is free again.
    RunFrames(29);
    sounds.PlayEffect("Hit");
    EXPECT_EQ(sounds.EffectSourceCount(), 3);
    RunFrames();
    sounds.PlayEffect("Hit");
    EXPECT_EQ(sounds.EffectSourceCount(), 3);
    EXPECT_THAT(Playing(), SizeIs(3));
}

TEST_F(Sounds, AMissingSoundIsSilenceAndALogLine) {
    SoundUtl::Inst().PlayEffect("Nothing");
    SoundUtl::Inst().PlayeNormalBGM("Nothing");
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_THAT(logLines, AllOf(SizeIs(2), Each(HasSubstr("Nothing.mp3"))));
}

}  // namespace
}  // namespace test
