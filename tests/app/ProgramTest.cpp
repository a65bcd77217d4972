#include <gmock/gmock.h>

#include "app/Process.h"
#include "engine/platform/FolderLock.h"

namespace app {
namespace {

using test::Process;
using ::testing::HasSubstr;

class ProgramTest : public ::testing::Test {
protected:
    /// One plain sentence, and a failure.
    static void ExpectRefusal(const std::vector<std::string>& command, const std::string& words) {
        Process process(command);
        EXPECT_GT(process.Wait(), 0) << words;
        EXPECT_THAT(process.Errors(), HasSubstr(words));
        EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
    }

    static bool ReachesTheWelcomeScreen(Process& process) {
        return process.RunsUntil([&] { return process.Errors().find("InitPlatformSDK") != std::string::npos; });
    }

    test::TemporaryFolder folder;
    const std::string game = test::Program("varantis");
    const std::filesystem::path data = folder.Path() / "data";
};

TEST_F(ProgramTest, TellsItsVersionAndOptions) {
    for (const auto& [option, words] : {std::pair{"--version", "varantis 1."}, {"--help", "--data-dir DIR"}}) {
        Process process({game, option});
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_THAT(process.Output(), HasSubstr(words));
    }
}

TEST_F(ProgramTest, RefusesBadConditionsInOneSentenceAndTouchesNoSave) {
    engine::WriteFileDurably(data / "store.db", "unreadable, so that opening it would move it");
    ExpectRefusal({game, "--debug"}, "--debug");
    ExpectRefusal({game, "--data-dir", data}, "no display");
    ExpectRefusal({"env", "-u", "XDG_RUNTIME_DIR", game, "--data-dir", data}, "no display");
    ExpectRefusal({"SDL_VIDEODRIVER=dummy", game, "--data-dir", data}, "OpenGL ES 3");
    ExpectRefusal({game, "--data-dir", data / "store.db/inside"}, "cannot be written");
    {
        const engine::FolderLock otherCopy(data);
        ExpectRefusal({game, "--data-dir", data}, "Another copy");
    }
    engine::WriteFileDurably(folder.Path() / "set/settings.json", R"({"adId": "seven"})");
    ExpectRefusal({game, "--data-dir", folder.Path() / "set"}, "adId must be a whole number");
    const auto stray = folder.Path() / "bin/varantis";
    create_directory(stray.parent_path());
    std::filesystem::copy_file(game, stray);
    ExpectRefusal({stray, "--data-dir", data}, "no asset package");
    EXPECT_THAT(engine::ListFiles(data), ::testing::ElementsAre("lock", "store.db"));
}

TEST_F(ProgramTest, TakesOnlyAWholeNameForItsDataFolder) {
    const std::string home = "HOME=" + folder.Path().string();
    // Two for a wrong command line, one for a machine that the game cannot use.
    const std::tuple<std::vector<std::string>, int, const char*> cases[] = {
        {{home, game, "--data-dir", ""}, 2, "--data-dir: "},
        {{home, game, "--data-dir="}, 2, "--data-dir: "},
        {{"HOME=home", "XDG_DATA_HOME=data", game}, 1, "The home folder home is not"},
        {{"HOME=", "XDG_DATA_HOME=", game}, 1, "no home folder"},
        {{"env", "-u", "HOME", "-u", "XDG_DATA_HOME", game}, 1, "no home folder"},
        {{home, "XDG_DATA_HOME=data", game}, 1, "no display"},
    };
    for (const auto& [command, code, words] : cases) {
        Process process(command);
        EXPECT_EQ(process.Wait(), code) << words;
        EXPECT_THAT(process.Errors(), HasSubstr(words));
        EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
        EXPECT_THAT(engine::ListFiles(process.File(".")), ::testing::ElementsAre("err", "in", "out"));
    }
    EXPECT_THAT(engine::ListFiles(folder.Path()), ::testing::ElementsAre(".local/share/varantis/lock"));
}

TEST_F(ProgramTest, AStoreThatThePlayerMayNotReadIsNamedAndLeftAlone) {
    const std::string bytes = "another user's, which the player may not read";
    engine::WriteFileDurably(data / "store.db", bytes);
    namespace fs = std::filesystem;
    fs::permissions(data / "store.db", fs::perms::none);
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(data, fs::perms::all);
    // As another user than the file's owner: root would read it anyway.
    Process process({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "setpriv", "--reuid=nobody",
                     "--regid=nogroup", "--clear-groups", game, "--data-dir", data});
    ASSERT_FALSE(ReachesTheWelcomeScreen(process)) << "A new game began.";
    EXPECT_EQ(process.Wait(), 1);
    EXPECT_EQ(process.Errors(), "The save file " + (data / "store.db").string() +
                                    " cannot be opened: the permission to read it is missing.\n");
    EXPECT_THAT(engine::ListFiles(data), ::testing::ElementsAre("lock", "store.db"));
    EXPECT_EQ(engine::ReadFile(data / "store.db"), bytes);
}

TEST_F(ProgramTest, ASignalIsAnOrderlyQuit) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Process process({"SDL_VIDEODRIVER=offscreen", "env", "--default-signal", game, "--data-dir", data});
        ASSERT_TRUE(ReachesTheWelcomeScreen(process)) << process.Errors();
        process.Signal(SIGPIPE);  // Whoever read the log has gone first.
        process.Signal(signal);
        EXPECT_EQ(process.Wait(), 0) << process.Errors();
    }
}

TEST_F(ProgramTest, TheWindowFitsTheDesktopAndThePointerStaysTrueAfterAResize) {
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(server.RunsUntil([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
    const auto onWindow = [&](std::vector<std::string> command) {
        command.insert(command.begin(), {display, "xdotool", "search", "--name", "^Varantis$"});
        Process tool(command);
        tool.Wait();
        return tool.Output();
    };

    Process process({display, game, "--data-dir", data});
    ASSERT_TRUE(ReachesTheWelcomeScreen(process)) << process.Errors();
    EXPECT_THAT(onWindow({"getwindowgeometry"}), HasSubstr("540x960"));

    // Half the design size, between bars 320 wide: the login button's middle is at 360, 1136 of the design.
    onWindow({"windowsize", "1000", "640"});
    EXPECT_TRUE(process.RunsUntil([&] {
        onWindow({"mousemove", "--window", "%1", "500", "568", "click", "1"});
        return exists(data / "account");
    })) << process.Errors();
}

}  // namespace
}  // namespace app
