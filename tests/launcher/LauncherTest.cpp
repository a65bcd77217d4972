/*
 * Takes the launcher from the welcome screen to the loading scene, with a package on disk and a
 * loopback server for updates. The fixture writes that package as version 1, and Publish serves
 * files as version 2, so a start against the server has something to compare. Launch shows the
 * welcome screen, Start picks a run mode and presses the button, and StepsSucceed runs frames
 * until the steps stop. RestartRuntime followed by Prepare stands for a new process that finds the
 * same folders and server.
 */
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreBytes.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/platform/PlatformManager.h"
#include "launcher/GameInit.h"
#include "launcher/UI_ClearNoticePanel.h"
#include "launcher/UI_PackagePanel.h"
#include "launcher/UI_UnreadableSavePanel.h"
#include "launcher/UI_UpdateLog.h"
#include "launcher/UI_VersionCheckMain.h"
#include "launcher/UI_VideoCard.h"
#include "launcher/UI_WelcomeMain.h"
#include "launcher/VersionCheckModule.h"
#include "launcher/VersionResManager.h"
#include "launcher/WelcomeModule.h"
#include "support/FakeServices.h"
#include "support/LoopbackServer.h"
#include "support/PackageFiles.h"
#include "support/RuntimeTest.h"

namespace launcher {
namespace {

using engine::Instance;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kLoadingScene = engine::Scenes::Address("Loading");
const std::string kEmptyScene = R"({"objects":[]})";
// The selector's page for starting against the server. The pages run from 0 to 3, and pages 0 and
// 2 both give the local mode.
constexpr int kHostPosition = 3;

/// The topmost shown child of that class.
template <class T>
T* Shown(const engine::ui::Component& parent = Instance<engine::ui::Stage>()) {
    T* found = nullptr;
    // The last match wins, since later children are drawn over earlier ones. Only direct children
    // are looked at, and the result is null if none fits.
    for (auto* child : parent.Children()) {
        if (child->IsShown() && child->As<T>() != nullptr) found = child->As<T>();
    }
    return found;
}

/// The real welcome screen, in front of a package of the test's own whose loading scene is empty.
class LauncherTest : public test::RuntimeTest {
protected:
    LauncherTest() {
        test::FileSet files{{kLoadingScene, kEmptyScene}};
        MountShippedPackage();
        const auto& package = Instance<engine::AssetPackage>();
        // The shipped package is mounted just to copy these files out of it. Pictures are left
        // behind; everything else under this folder goes into the test's package.
        for (const auto& address : package.List("Assets/AssetBundles/UIExport/Kit/")) {
            if (!address.ends_with(".png")) files[address] = package.Require(address);
        }
        // Kept so that a test can publish the same content again under the newer version.
        shipped = files;
        for (const auto& [name, bytes] : test::AsPackage("1", files)) AddFile(name, bytes);
        Prepare();
    }

    void AddFile(const std::string& name, const std::string& bytes) const {
        // Names contain folders, and an ofstream makes none: without this the file would silently
        // not be written.
        create_directories((packageFolder / name).parent_path());
        std::ofstream(packageFolder / name) << bytes;
    }

    void Prepare() {
        // These values live in the runtime's instances, so every RestartRuntime has to be followed
        // by this call. The package folder and the server outlive the restart.
        MountShippedPackage();
        Instance<engine::Application>().packageFolder = packageFolder;
        Instance<engine::Application>().dataFolder = folder.Path();
        Instance<engine::Settings>().Set("hostServer", server.Url("/Package/"));
        RegisterLauncher();
    }

    UI_WelcomeMain& Launch() {
        Instance<engine::Scenes>().Load("Init");
        // One frame brings the screen up; the result is dereferenced right after it.
        RunFrames();
        return *Shown<UI_WelcomeMain>();
    }

    void Publish(const test::FileSet& files) {
        // Serving a name again replaces its earlier content, which lets a test mend the server
        // between two tries.
        for (const auto& [name, bytes] : test::AsPackage("2", files)) server.Serve("/Package/" + name, bytes);
    }

    /// Runs until the steps have failed or the loading scene is entered, and tells which.
    bool StepsSucceed() {
        // Cleared so that a test sees the lines of this run of the steps and none from before it.
        logLines.clear();
        // The package panel must be up already, or the loop ends at once. It stays up while the
        // steps run; a visible retry button means that they have failed.
        while (Shown<UI_PackagePanel>() != nullptr && !Shown<UI_PackagePanel>()->btn_Retry->IsShown()) {
            RunFrames();
            // The server answers in real time on its own, so frames alone would spin without
            // giving it a chance.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Instance<engine::Scenes>().ActiveName() == "Loading";
    }

    bool Start(UI_WelcomeMain& welcome, int position) {
        welcome.c_Select->SetPage(position);
        welcome.btn_Start->FireClick();
        return StepsSucceed();
    }

    const std::filesystem::path packageFolder = folder.Path() / "package";
    test::FileSet shipped;
    test::LoopbackServer server;
};

TEST_F(LauncherTest, ADeviceStartsOfflineWithoutWaitingForTheLogin) {
    auto& login = test::UseKit<test::FakeLogin>(&engine::Services::login);
    login.stalls = true;
    auto& welcome = Launch();
    // No page is chosen first: a device starts out on the offline mode.
    welcome.btn_Start->FireClick();
    ASSERT_TRUE(StepsSucceed());
    // The exact list shows that the stalled login has added nothing while the steps ran.
    EXPECT_THAT(logLines, ElementsAre("运行模式设定:离线模式", "====== 当前版本号 1 ======",
                                      "====== 获取更新列表成功 ======", "====== 没有需要更新的资源 ======"));
    EXPECT_FALSE(welcome.IsShown());
    EXPECT_FALSE(GameInit::Inst()->isUseEditorLoad);

    login.stalls = false;
    // The login is let go after the game has been entered, and must still finish although the
    // welcome screen is hidden.
    RunFrames(5);
    EXPECT_THAT(logLines, Contains(HasSubstr("PlatformInitComplete")));
    EXPECT_EQ(welcome.c_Sdk->Page(), 1);
}

TEST_F(LauncherTest, EverySelectorPositionRunsTheStepsAndEntersTheGame) {
    // The last mode needs a server with something on it; the content equals the package, so only
    // the version differs.
    Publish(shipped);
    int position = 0;
    for (const std::string mode : {"本地模式", "离线模式", "本地模式", "远端模式"}) {
        RestartRuntime();
        Prepare();
        EXPECT_TRUE(Start(Launch(), position)) << position;
        EXPECT_THAT(logLines, Contains("运行模式设定:" + mode));
        // Only page 0 loads as the editor does. The index moves on in this last use, and the macro
        // evaluates its arguments once.
        EXPECT_EQ(GameInit::Inst()->isUseEditorLoad, position++ == 0);
    }
}

TEST_F(LauncherTest, TheEditorSkipsTheLoginAndKeepsTheLayoutsPosition) {
    frame::App::Inst().isEditor = true;
    const auto& welcome = Launch();
    EXPECT_EQ(welcome.c_Select->Page(), 0);
    EXPECT_FALSE(welcome.btn_Sdk->IsShown());
    EXPECT_THAT(logLines, ElementsAre());
}

TEST_F(LauncherTest, AFailedStepSaysWhyAndCanBeTriedAgain) {
    // Nothing is served yet, so the first step, reading the version, gets the 404.
    ASSERT_FALSE(Start(Launch(), kHostPosition));
    const auto& panel = *Shown<UI_PackagePanel>();
    EXPECT_THAT(panel.txt_Reason->Text(), HasSubstr("404"));
    EXPECT_THAT(logLines, Contains("！！！！！！ 获取版本号失败 The server answered with status 404 ！！！！！！"));

    // With a version but no file list, the steps get one further and fail there.
    server.Serve("/Package/version.txt", "2");
    panel.btn_Retry->FireClick();
    ASSERT_FALSE(StepsSucceed());
    EXPECT_THAT(logLines, Contains(HasSubstr("获取更新列表失败")));

    // Now the download works, but the file is no scene: the failure comes on entering it, and a
    // retry must fetch the newer content.
    Publish({{kLoadingScene, "no scene"}});
    panel.btn_Retry->FireClick();
    ASSERT_FALSE(StepsSucceed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Loading.scene")));

    Publish({{kLoadingScene, R"({"objects":[{"name":"Downloaded"}]})"}});
    panel.btn_Retry->FireClick();
    ASSERT_TRUE(StepsSucceed());
    // One file was published, and the text of its scene is 35 bytes long.
    EXPECT_THAT(logLines, Contains("更新资源：==》 文件总数:1:::总大小:35"));
    EXPECT_EQ(logLines.back(), "====== 资源更新完毕！ ======");
    EXPECT_NE(Instance<engine::Scenes>().Find("Downloaded"), nullptr);
}

TEST_F(LauncherTest, WithNoServerThePlayerCanGoBackAndPlayOffline) {
    auto& welcome = Launch();
    ASSERT_FALSE(Start(welcome, kHostPosition));
    // The same panel offers a way back, which must leave the welcome screen usable for another
    // mode.
    Shown<UI_PackagePanel>()->btn_Back->FireClick();
    EXPECT_EQ(Shown<UI_PackagePanel>(), nullptr);
    EXPECT_TRUE(welcome.btn_Start->IsShown());
    EXPECT_TRUE(Start(welcome, WelcomeModule::kOffline));
}

TEST_F(LauncherTest, AFailedDownloadStillEntersTheGameWithTheShippedFile) {
    Publish({{kLoadingScene, "newer"}});
    // The list describes "newer", yet the server sends "wrong". Both are five bytes long, so the
    // size cannot give it away; the content has to be compared.
    server.Serve("/Package/" + kLoadingScene, "wrong");
    EXPECT_TRUE(Start(Launch(), kHostPosition));
    // Four requests for the one file before the launcher gives up on it.
    EXPECT_EQ(server.Hits("/Package/" + kLoadingScene), 4);
    EXPECT_EQ(logLines.back(), "！！！！！！ 资源更新失败 ！！！！！！");
}

TEST_F(LauncherTest, OnlyAConfirmedDialogDeletesTheData) {
    auto& store = Instance<engine::KeyValueStore>();
    store.SetString("PlayerFile", "{}");
    auto& welcome = Launch();
    welcome.btn_DeleteData->FireClick();
    const auto* dialog = Shown<UI_ClearNoticePanel>(welcome);
    // The two ways out have different types, hence the array of their common base. Both must close
    // the dialog and leave the data alone.
    for (engine::ui::Object* way : std::array<engine::ui::Object*, 2>{dialog->btn_Cancel, dialog->img_Mask}) {
        way->FireClick();
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_TRUE(store.HasKey("PlayerFile"));
        welcome.btn_DeleteData->FireClick();
        // The dialog is the same object each time it opens, so the pointer taken above stays good
        // for the whole test.
        EXPECT_EQ(Shown<UI_ClearNoticePanel>(welcome), dialog);
    }
    dialog->btn_Sure->FireClick();
    EXPECT_FALSE(store.HasKey("PlayerFile"));
    // Confirming runs the steps by itself, without a press of the start button.
    EXPECT_TRUE(StepsSucceed());
    EXPECT_EQ(std::ranges::count(logLines, "====== 获取更新列表成功 ======"), 1);
}

TEST_F(LauncherTest, ThePlayerIsToldWhereAnUnreadableSaveWasPutEvenAfterAKill) {
    for (const bool readInFull : {true, false}) {
        SCOPED_TRACE(readInFull ? "read in full" : "a read failed");
        engine::WriteFileDurably(folder.Path() / "store.db", "not a database");
        if (!readInFull) {
            // Stands in for pread with the same signature and makes every read of the store fail,
            // so the file is set aside without its content being known.
            engine::storeFileRead = [](int, void*, std::size_t, off_t) -> ssize_t {
                errno = EIO;
                return -1;
            };
        }
        Instance<engine::KeyValueStore>().Open(folder.Path());
        // Put back right after the one Open that should fail; the later opens read normally.
        engine::storeFileRead = pread;
        // Killed before the welcome screen, then while the notice is on it, then told.
        for (int run = 0; run < 3; ++run) {
            RestartRuntime();
            Prepare();
            Instance<engine::KeyValueStore>().Open(folder.Path());
            const auto& welcome = Launch();
            const auto* notice = Shown<UI_UnreadableSavePanel>(welcome);
            ASSERT_NE(notice, nullptr) << run;
            // The notice shows a path, and the bytes behind it must be the original ones, also
            // when they could not be read.
            EXPECT_EQ(engine::ReadFile(notice->txt_File->Text()), "not a database");
            // The extra sentence must be present exactly when the read failed: "not found" has to
            // equal readInFull.
            EXPECT_EQ(notice->txt_Body->Text().find("could not be read in full") == std::string::npos, readInFull);
            if (run < 2) continue;
            notice->btn_Ok->FireClick();
            EXPECT_EQ(Shown<UI_UnreadableSavePanel>(welcome), nullptr);
        }
        RestartRuntime();
        Prepare();
        Instance<engine::KeyValueStore>().Open(folder.Path());
        // Once confirmed, the notice stays away from the next start.
        EXPECT_EQ(Shown<UI_UnreadableSavePanel>(Launch()), nullptr);
    }
}

TEST_F(LauncherTest, TheVideoCardRewardsAfterThreeRealSecondsUnlessSkipped) {
    Publish(shipped);
    ASSERT_TRUE(Start(Launch(), kHostPosition));
    // Game time stands still, so a countdown that moves at all runs on real time.
    Instance<engine::Time>().timeScale = 0;
    std::vector<bool> results;
    for (const bool skip : {false, true}) {
        frame::PlatformManager::Inst().PlayRewardVideoAd([&](bool rewarded) { results.push_back(rewarded); });
        // 0.1 of the 3 seconds is left, which the card rounds up to 1.
        RunSeconds(2.9F);
        const auto* card = Shown<UI_VideoCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->txt_Countdown->Text(), "Reward in 1");
        if (skip) card->btn_Skip->FireClick();
        // 2.9 and 0.2 make 3.1 seconds, past the end of the countdown. After a skip the card is
        // gone as well, but with no reward.
        RunSeconds(0.2F);
        EXPECT_EQ(Shown<UI_VideoCard>(), nullptr);
    }
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(LauncherTest, TheVersionWindowLetsThePlayerInOnlyOnceTheStepsAreDone) {
    Launch();
    auto* view = UI_VersionCheckMain::CreateInstance();
    VersionCheckModule window(*view);
    int entries = 0;
    window.Show([&] { ++entries; });
    // Tapped before any step has run: this must not count as an entry, which is why the total
    // below is 1 and not 2.
    view->FireClick();
    VersionResManager::Inst().CheckVersion();
    RunSeconds(2.1F);
    view->FireClick();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(view->bar_progress->GetValue(), 100);
    EXPECT_THAT(view->logPanel->txt_updateList->Text(), HasSubstr("\n====== 获取更新列表成功 ======\n"));
}

}  // namespace
}  // namespace launcher
