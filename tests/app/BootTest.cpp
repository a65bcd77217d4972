/*
 * Runs the wired game frame by frame and checks which modules are open, what is stored and which
 * music plays. The fixture prepares a save, restarts the runtime and boots from that save, so each
 * test begins at the loading scene. Most tests first run 12 frames, which brings the game onto the
 * battlefield, and then act through notices or the shell's own calls.
 */
#include "app/Wiring.h"
#include "battle/driver/EcsFightManager.h"
#include "data/SoundUtl.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "frame/Names.h"
#include "shell/boot/AppTools.h"
#include "shell/boot/GameManager.h"
#include "shell/modules/GameUIManager.h"
#include "support/DataTest.h"
#include "support/EarlyGame.h"
#include "support/NoticeLog.h"

namespace app {
namespace {

using engine::Instance;
using engine::Scenes;
using testing::ElementsAre;
namespace ModuleName = frame::ModuleName;
namespace SystemEvent = frame::SystemEvent;

/// Boots the whole game, without the launcher, for a player who has finished the tutorial.
class BootTest : public test::DataTest, public frame::INotice {
protected:
    // The order matters. The save is taken before the restart and written back into the store
    // afterwards, so the new runtime finds it as a returning player's data. The package and the
    // layers must be in place before the first scene is loaded.
    void SetUp() override {
        DataTest::SetUp();
        test::MakeEarlyGame();
        const test::Documents documents = Save();
        RestartRuntime();
        for (const auto& [key, text] : documents) Store().SetString(key, text);
        MountShippedPackage();
        WireLayers();
        Instance<Scenes>().Load(frame::SceneName::Loading);
    }

    static bool IsOpen(const char* module) { return shell::GameUIManager::Inst().HasOpen(module); }
    // Reads the stored text and not the bag, so a new count shows up only once the game has saved.
    static bool IsCoinCountStored(int count) {
        return Store().GetString("ItemFile").find(fmt::format("\"num\":{}", count)) != std::string::npos;
    }
    // AddItem takes a change, not a total, so the difference is passed: from 500 coins to 7771 it
    // adds 7271, and to a smaller count it adds a negative number.
    static void SetCoins(int count) {
        auto& bag = data::ItemDataProxy::Inst();
        bag.AddItem(tables::ItemID::COIN, count - bag.GetItemNum(tables::ItemID::COIN));
    }
};

// The frame counts are part of the check: the layers are open after one frame, the loading bar
// after the second, and ten more must be enough to close it.
TEST_F(BootTest, LeadsThroughTheLoadingBarOntoTheBattlefield) {
    RunFrames(1);
    EXPECT_TRUE(IsOpen(ModuleName::Layer));
    RunFrames(1);
    EXPECT_TRUE(IsOpen(ModuleName::LoadingBar));
    RunFrames(10);
    EXPECT_FALSE(IsOpen(ModuleName::LoadingBar));
    EXPECT_TRUE(IsOpen(ModuleName::GameTop) && IsOpen(ModuleName::EcsFight) && IsOpen(ModuleName::Guide));
}

TEST_F(BootTest, ASwitchFromSeveralScenesLeavesNoLoadingBar) {
    RunFrames(12);
    // The additive load puts a second scene beside the running one, so the switch has more than
    // one to close.
    Instance<Scenes>().Load(frame::SceneName::EcsFight, engine::SceneLoad::Additive);
    // The log has to exist before the notice is sent, or it would miss the closings.
    test::NoticeLog<std::string> closing(SystemEvent::SCENE_CLOSEING);
    SendNotice(SystemEvent::OPEN_SCENE, frame::SceneName::EcsFight);
    // No frame has run since the notice, so the old screen must close within the call itself.
    EXPECT_FALSE(IsOpen(ModuleName::GameTop));
    RunFrames(12);

    EXPECT_EQ(closing.Take().size(), 2);
    EXPECT_THAT(Instance<Scenes>().LoadedNames(), ElementsAre("EcsFight"));
    EXPECT_TRUE(IsOpen(ModuleName::GameTop));
    EXPECT_FALSE(IsOpen(ModuleName::LoadingBar));
}

TEST_F(BootTest, TheDelayedMusicLeavesARunningLevelAlone) {
    RunFrames(12);
    SendNotice(frame::NoticeEvent::ECS_LEVEL_CHOOSE_START,
               tables::DicManager::Inst().LevelDicTable().GetLevelDicVoById(1));
    // Gives the delayed music time to start, so that its silence means something.
    RunSeconds(2);
    EXPECT_TRUE(data::SoundUtl::Inst().bgSound2.IsPlaying());
    EXPECT_FALSE(data::SoundUtl::Inst().bgSound1.IsPlaying());
}

TEST_F(BootTest, LeavingSavesAndSoDoesAQuitFromTheBackground) {
    RunFrames(12);
    SetCoins(7771);
    // Losing the focus must save at once, as no frame runs before the check.
    runtime->SetFocus(false);
    EXPECT_TRUE(IsCoinCountStored(7771));

    // The coins change only while quitting, after the save on lost focus. Finding 7772 in the
    // store therefore proves that a later save took place.
    shell::GameManager::Inst().onQuitting.Add([] { SetCoins(7772); });
    shell::AppTools::QuitGame();
    RunSeconds(0.6F);
    EXPECT_TRUE(Instance<engine::Application>().QuitRequested());
    runtime->Quit();
    EXPECT_TRUE(IsCoinCountStored(7772));
}

// Besides showing role creation, a new game must clear the data: the first general is gone as
// well.
TEST_F(BootTest, ANewGameGoesBackToRoleCreation) {
    RunFrames(12);
    shell::GameManager::NewGame();
    RunSeconds(5);
    EXPECT_TRUE(IsOpen(ModuleName::CreateRole));
    EXPECT_FALSE(IsOpen(ModuleName::GameTop) || IsOpen(ModuleName::LoadingBar));
    EXPECT_FALSE(data::GeneralDataProxy::Inst().firstGeneralVo);
}

}  // namespace
}  // namespace app
