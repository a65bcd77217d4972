/*
 * Starts the game and its companion programs as child processes and checks how they answer
 * options, refuse bad conditions, treat a player's files and react to signals and a resized
 * window. A refusal is one line on standard error, with exit code 2 for a wrong command line and 1
 * for a machine or a store that the game cannot use. Tests that need a running game first wait for
 * a word in its log, then signal it, read its errors or click in its window. The fixture gives
 * each test a fresh temporary folder, and the data folder in it does not exist until a test or the
 * game makes it.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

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
        // Wait returns -1 for a child that a signal ended, so a crash does not pass as a refusal.
        EXPECT_GT(process.Wait(), 0) << words;
        EXPECT_THAT(process.Errors(), HasSubstr(words));
        EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
    }

    // Watches the log on standard error. False means that the child ended or that RunsUntil ran
    // out of time; after true the child was still running when last asked, so the caller can go on
    // to signal it or use its window.
    static bool ReachesTheWelcomeScreen(Process& process) {
        return process.RunsUntil([&] { return process.Errors().find("InitPlatformSDK") != std::string::npos; });
    }

    test::TemporaryFolder folder;
    const std::string game = test::Program("varantis");
    // Built from folder, which must therefore be declared first.
    const std::filesystem::path data = folder.Path() / "data";
};

TEST_F(ProgramTest, TellsItsVersionAndOptions) {
    for (const auto& [option, words] : {std::pair{"--version", "varantis 1."}, {"--help", "--data-dir DIR"}}) {
        Process process({game, option});
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_THAT(process.Output(), HasSubstr(words));
    }
}

// Help and the version go to standard output and end well; a wrong command line is one line on standard error, and 2.
TEST_F(ProgramTest, EveryProgramAnswersHelpAndRefusesAWrongCommandLine) {
    // The flag says whether the program knows --version; for the others it is an unknown option
    // and ends with 2.
    const std::pair<const char*, bool> programs[] = {
        {"varantis", true},           {"varantis-drive", true},       {"varantis-saves", true},
        {"varantis-bake", false},     {"varantis-ui-classes", false}, {"varantis-ui-preview", false},
        {"varantis-campaign", false}, {"varantis-bench", false},
    };
    for (const auto& [name, hasVersion] : programs) {
        SCOPED_TRACE(name);
        const std::string program = test::Program(name);
        Process help({program, "--help"});
        EXPECT_EQ(help.Wait(), 0);
        EXPECT_THAT(help.Output(), HasSubstr(std::string("Usage: ") + name));
        EXPECT_EQ(help.Errors(), "");

        Process version({program, "--version"});
        EXPECT_EQ(version.Wait(), hasVersion ? 0 : 2);
        if (hasVersion) {
            EXPECT_THAT(version.Output(), ::testing::StartsWith(std::string(name) + " 1."));
            EXPECT_EQ(version.Errors(), "");
        }

        for (const std::vector<std::string>& wrong :
             {std::vector<std::string>{program, "--no-such-option", "a", "b", "c"}, {program, "a", "b", "c", "d"}}) {
            Process run(wrong);
            EXPECT_EQ(run.Wait(), 2);
            EXPECT_EQ(run.Output(), "");
            EXPECT_EQ(std::ranges::count(run.Errors(), '\n'), 1) << run.Errors();
            // Just the three files of Process are there, so a refused command line has left
            // nothing behind.
            EXPECT_THAT(engine::ListFiles(run.File(".")), ::testing::ElementsAre("err", "in", "out"));
        }
    }
    // A sign or a blank in a size once came through as a picture 1 pixel wide, or as an error of the window; a time
    // that is no number, as an error of the item.
    const std::pair<const char*, const char*> badValues[] = {
        {"--size", "abc"},       {"--size", "-5x10"}, {"--size", "720x-1280"},  {"--size", " 720x1280"},
        {"--size", "720x1280 "}, {"--size", "0x5"},   {"--size", "99999x1280"}, {"--size", "4294967297x1"},
        {"--at", "abc"},         {"--at", "-1"},      {"--at", "1s"},           {"--at", "inf"},
    };
    // 4294967297 is 2 to the power of 32 plus 1 and would become 1 if it were cut to 32 bits.
    // "inf" is a word that the C library's number parsing accepts, yet it is refused as a time.
    for (const auto& [option, value] : badValues) {
        // The item and the picture's name are given as well, so the bad value is what the refusal
        // must speak of, and no bag.png may appear.
        Process run({test::Program("varantis-ui-preview"), option, value, "Bag.BagMain", "bag.png"});
        EXPECT_EQ(run.Wait(), 2) << option << ' ' << value;
        EXPECT_THAT(run.Errors(), HasSubstr(std::string(option) + ": it is not a ")) << option << ' ' << value;
        EXPECT_THAT(engine::ListFiles(run.File(".")), ::testing::ElementsAre("err", "in", "out"));
    }
}

TEST_F(ProgramTest, RefusesBadConditionsInOneSentenceAndTouchesNoSave) {
    engine::WriteFileDurably(data / "store.db", "unreadable, so that opening it would move it");
    ExpectRefusal({game, "--debug"}, "--debug");
    ExpectRefusal({game, "--data-dir", data}, "no display");
    // Process sets XDG_RUNTIME_DIR for its child; this second env takes it away again.
    ExpectRefusal({"env", "-u", "XDG_RUNTIME_DIR", game, "--data-dir", data}, "no display");
    // The dummy driver needs no display, which takes the game past the complaint about one and on
    // to OpenGL.
    ExpectRefusal({"SDL_VIDEODRIVER=dummy", game, "--data-dir", data}, "OpenGL ES 3");
    // store.db is a plain file here, so no folder can be made inside it.
    ExpectRefusal({game, "--data-dir", data / "store.db/inside"}, "cannot be written");
    {
        // The test itself holds the lock and gives it up at the end of this block, before the
        // cases that follow.
        const engine::FolderLock otherCopy(data);
        ExpectRefusal({game, "--data-dir", data}, "Another copy");
    }
    // These settings have a folder of their own, so the list of files in data at the end stays as
    // expected.
    engine::WriteFileDurably(folder.Path() / "set/settings.json", R"({"adId": "seven"})");
    ExpectRefusal({game, "--data-dir", folder.Path() / "set"}, "adId must be a whole number");
    const auto stray = folder.Path() / "bin/varantis";
    create_directory(stray.parent_path());
    // The copied program has no package folder beside its bin, unlike the built one.
    std::filesystem::copy_file(game, stray);
    ExpectRefusal({stray, "--data-dir", data}, "no asset package");
    // The store is still under its own name, so none of these refusals came after an attempt to
    // open it.
    EXPECT_THAT(engine::ListFiles(data), ::testing::ElementsAre("lock", "store.db"));
}

TEST_F(ProgramTest, TakesOnlyAWholeNameForItsDataFolder) {
    // A default data folder would fall into this test's folder, where the last check can see it.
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
        // HOME=home and XDG_DATA_HOME=data are relative names. Were they used, they could leave
        // folders in the child's working directory.
        EXPECT_THAT(engine::ListFiles(process.File(".")), ::testing::ElementsAre("err", "in", "out"));
    }
    // In the last case the relative XDG_DATA_HOME is passed over in favour of .local/share under
    // HOME. The game gets as far as locking that folder before it misses a display.
    EXPECT_THAT(engine::ListFiles(folder.Path()), ::testing::ElementsAre(".local/share/varantis/lock"));
}

TEST_F(ProgramTest, AStoreThatThePlayerMayNotReadIsNamedAndLeftAlone) {
    namespace fs = std::filesystem;
    // A store and the journal of a save that a crash cut short, as a run of the game by another user leaves them.
    const auto made = folder.Path() / "made";
    // SQLite creates a missing database file but not its folder.
    create_directory(made);
    sqlite3* connection = nullptr;
    sqlite3_open((made / "store.db").c_str(), &connection);
    // The transaction is left open. A cache of one page cannot hold 100 rows of 4000 bytes, so
    // SQLite must write changed pages to the store before any commit, and for that it first writes
    // the journal to disk.
    sqlite3_exec(connection,
                 "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "INSERT INTO store VALUES ('PlayerFile', '{}'); PRAGMA cache_size = 1; BEGIN;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
                 "INSERT INTO store SELECT 'key' || i, zeroblob(4000) FROM n;",
                 nullptr, nullptr, nullptr);
    // Both files are read while the connection is open: closing it rolls the transaction back and
    // removes the journal.
    const std::string store = *engine::ReadFile(made / "store.db");
    const std::string journal = *engine::ReadFile(made / "store.db-journal");
    sqlite3_close(connection);
    ASSERT_GT(journal.size(), 4000);

    // As another user than the files' owner: root would read them anyway.
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The columns are the store's bytes and mode, the journal's bytes and mode, and the expected
    // reason. Empty journal bytes mean that no journal is made, and the mode beside them is not
    // used.
    const std::tuple<std::string, fs::perms, std::string, fs::perms, std::string> cases[] = {
        {store, fs::perms::none, "", {}, "the permission to read it is missing"},
        {store, fs::perms::all, journal, fs::perms::none,
         "the permission to read and write its journal store.db-journal"},
        {store, fs::perms::all, journal, readOnly, "the permission to read and write its journal store.db-journal"},
        {"x", readOnly, "", {}, "it is read-only"},  // However short, as it is no more the player's to replace.
    };
    // The other user needs the right to pass through this folder. Without it the game could not
    // reach data, and the cases would fail for a reason other than the one they name.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const auto& [storeBytes, storeMode, journalBytes, journalMode, words] : cases) {
        SCOPED_TRACE(words);
        // The run before has left files in this folder, with modes of its own, so each case begins
        // with a new one.
        fs::remove_all(data);
        engine::WriteFileDurably(data / "store.db", storeBytes);
        fs::permissions(data / "store.db", storeMode);
        if (!journalBytes.empty()) {
            engine::WriteFileDurably(data / "store.db-journal", journalBytes);
            fs::permissions(data / "store.db-journal", journalMode);
        }
        // The folder itself is open to everybody, so the modes of the two files are the one
        // obstacle left.
        fs::permissions(data, fs::perms::all);
        // The offscreen driver keeps a missing display from being the complaint. Changing the user
        // with setpriv takes root's rights, so this test has to run as root.
        Process process({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "setpriv", "--reuid=nobody",
                         "--regid=nogroup", "--clear-groups", game, "--data-dir", data});
        ASSERT_FALSE(ReachesTheWelcomeScreen(process)) << "A new game began.";
        EXPECT_EQ(process.Wait(), 1);
        EXPECT_THAT(process.Errors(), ::testing::StartsWith("The save file " + (data / "store.db").string() +
                                                            " cannot be opened: " + words));
        EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
        // One file more than the test put there: the game's lock.
        EXPECT_EQ(engine::ListFiles(data).size(), journalBytes.empty() ? 2U : 3U);
        // The comparison is byte for byte, so neither a rollback of the journal nor a new, empty
        // store would go unnoticed.
        EXPECT_EQ(engine::ReadFile(data / "store.db"), storeBytes);
        if (!journalBytes.empty()) {
            EXPECT_EQ(engine::ReadFile(data / "store.db-journal"), journalBytes);
        }
    }
}

// Whether the machine has a sound card or not, the sound library says nothing of its own: without one the game says it
// in one sentence.
TEST_F(ProgramTest, WithoutASoundCardTheGameSaysSoInOneSentence) {
    // Process sets SDL_AUDIODRIVER to none; the inner env removes it, so the sound library looks
    // for a card by itself.
    Process process({"SDL_VIDEODRIVER=offscreen", "env", "-u", "SDL_AUDIODRIVER", game, "--data-dir", data});
    ASSERT_TRUE(ReachesTheWelcomeScreen(process)) << process.Errors();
    std::string beforeTheWelcome = process.Errors().substr(0, process.Errors().find("====="));
    const std::string silent = "There is no sound card: the game runs silently.\n";
    // The sentence is taken off once, and only from the very beginning. A second copy or a line of
    // the library's own stays and fails the check below.
    if (beforeTheWelcome.starts_with(silent)) beforeTheWelcome.erase(0, silent.size());
    EXPECT_EQ(beforeTheWelcome, "");
}

TEST_F(ProgramTest, ASignalIsAnOrderlyQuit) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A child inherits ignored signals, such as SIGHUP under nohup. Here env sets them back to
        // their defaults, so the result does not depend on how the tests were started.
        Process process({"SDL_VIDEODRIVER=offscreen", "env", "--default-signal", game, "--data-dir", data});
        ASSERT_TRUE(ReachesTheWelcomeScreen(process)) << process.Errors();
        process.Signal(SIGPIPE);  // Whoever read the log has gone first.
        process.Signal(signal);
        // Zero means that the game ended by itself; death by either signal would give -1. Waiting
        // here also frees the data folder for the next round.
        EXPECT_EQ(process.Wait(), 0) << process.Errors();
    }
}

TEST_F(ProgramTest, TheWindowFitsTheDesktopAndThePointerStaysTrueAfterAResize) {
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
    // Xvfb writes the number of its display and a line end to standard output. Waiting for the
    // line end makes sure that std::stoi reads the whole number.
    ASSERT_TRUE(server.RunsUntil([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
    // xdotool chains its commands, so the one given here works on the window that the search
    // before it found.
    const auto onWindow = [&](std::vector<std::string> command) {
        command.insert(command.begin(), {display, "xdotool", "search", "--name", "^Varantis$"});
        Process tool(command);
        tool.Wait();
        return tool.Output();
    };

    Process process({display, game, "--data-dir", data});
    ASSERT_TRUE(ReachesTheWelcomeScreen(process)) << process.Errors();
    // Three quarters of the 720x1280 design, as a height of 1280 would not fit a desktop 1080
    // high.
    EXPECT_THAT(onWindow({"getwindowgeometry"}), HasSubstr("540x960"));

    // Half the design size, between bars 320 wide: the login button's middle is at 360, 1136 of the design.
    onWindow({"windowsize", "1000", "640"});
    EXPECT_TRUE(process.RunsUntil([&] {
        // The scale is 640 / 1280 = 0.5, so the button is at 320 + 360 * 0.5 = 500 across and 1136
        // * 0.5 = 568 down. The click is repeated at each poll, since an early one may come before
        // the game has taken in the new size.
        onWindow({"mousemove", "--window", "%1", "500", "568", "click", "1"});
        // The account file in the data folder is the sign that a click has reached the login
        // button.
        return exists(data / "account");
    })) << process.Errors();
}

}  // namespace
}  // namespace app
