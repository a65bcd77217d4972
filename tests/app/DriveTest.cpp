/*
 * Runs the drive program as a child process on short scripts and checks its exit code, its output
 * and its complaints. A script comes through standard input, named by "-", or from a file. Exit
 * code 1 stands for a command that failed in a script and 2 for a wrong command line. The campaign
 * and the maker of prepared saves are held to the same code 2, and the last tests read back a
 * picture and a store that a run left behind.
 */
#include <gmock/gmock.h>

#include "app/Process.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Bitmap.h"

namespace app {
namespace {

using test::Process;
using ::testing::HasSubstr;

const std::string kDrive = test::Program("varantis-drive");

// The scripts of tests/play show that commands succeed. They prove nothing unless commands can also fail.
TEST(DriveTest, AFailedCommandEndsTheRunAndNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\njump", "stdin:3: jump: there is no such command"},
        {"tap list_Mode/0", "list_Mode/0 is not on the screen"},
        {"tap btn_DeleteData\ntap btn_Start", "stdin:2: tap btn_Start: btn_Start is covered by WelcomeMain/Clear"},
        {"tap btn_DeleteData\nuntil btn_Start 1", "after 1 s, btn_Start is covered"},
        {"tap 720 5", "the screen is only 720 by 1280"},
        {"gone btn_Start 0", "still on the screen"},
        {"expect btn_Start Sta", "btn_Start reads \"Start\""},
        {"expect btn_Start S*x", "btn_Start reads \"Start\""},
        {"type Zhao", "no text field has the keyboard"},
        {"wait soon", "not a number"},
        {"wait 0 0", "too many arguments"},
        {"include in", "without end"},
        {"wait 0\noptions --debug", "before every other command"},
    };
    for (const auto& [script, complaint] : cases) {
        // The added dump would print the screen if the run went on, so the empty output below
        // proves that it stopped at the failed command.
        Process run({kDrive, "-"}, std::string(script) + "\ndump\n");
        EXPECT_EQ(run.Wait(), 1) << script;
        EXPECT_THAT(run.Errors(), HasSubstr(complaint));
        EXPECT_EQ(run.Output(), "");
    }
}

TEST(DriveTest, ASeedIsAWholeNumberThatFitsItsSixtyFourBits) {
    // The drive reads its script from standard input; the campaign, which takes none, would play on a good seed.
    for (const std::string& program : {kDrive, test::Program("varantis-campaign")}) {
        // 18446744073709551616 is 2 to the power of 64, one more than 64 bits hold. The others
        // have too many digits, a sign, a letter, a hexadecimal prefix or nothing at all.
        for (const char* seed : {"-1", "18446744073709551616", "123456789012345678901", "5x", "0x10", "+5", ""}) {
            std::vector<std::string> command{program, "--seed", seed};
            if (program == kDrive) command.emplace_back("-");
            Process run(command, "dump\n");
            EXPECT_EQ(run.Wait(), 2) << program << " " << seed;
            EXPECT_THAT(run.Errors(), HasSubstr("--seed: ")) << seed;
            EXPECT_THAT(run.Errors(), HasSubstr("(see --help).\n")) << seed;
            EXPECT_EQ(run.Output(), "");
        }
    }
    // The same bad seed inside a script is a failed command: the code is 1 instead of 2, and the
    // complaint begins with the script's line.
    Process script({kDrive, "-"}, "options --seed -1\ndump\n");
    EXPECT_EQ(script.Wait(), 1);
    EXPECT_THAT(script.Errors(), HasSubstr("stdin:1: options --seed -1: --seed: "));
    EXPECT_EQ(script.Output(), "");
    // The largest value is 2 to the power of 64 less 1; zero and leading zeros are accepted too.
    for (const char* seed : {"18446744073709551615", "0", "007"}) {
        Process run({kDrive, "--seed", seed, "-"}, "quit\n");
        EXPECT_EQ(run.Wait(), 0) << run.Errors();
    }
}

// The screen is a phone held upright, from 9 by 16 to 9 by 21, as the window keeps it: any other size is refused, and
// not drawn smaller than asked for.
TEST(DriveTest, ASizeIsRefusedWhenTheOptionsAreRead) {
    // The limits are rounded down: a height of 100 allows 100 * 9 / 16 = 56 in width, and a width
    // of 100 allows 100 * 21 / 9 = 233 in height. 721 is one more than 1280 * 9 / 16 = 720.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "--size: \"abc\" is not a size such as 720x1280"},
        {"720x", "--size: \"720x\" is not a size such as 720x1280"},
        {"0x1280", "--size: \"0x1280\" is not a size such as 720x1280"},
        {"100x100", "--size: 100x100 is wider than a phone held upright: 56x100 is the largest"},
        {"721x1280", "--size: 721x1280 is wider than a phone held upright: 720x1280 is the largest"},
        {"100x300", "--size: 100x300 is taller than a phone held upright: 100x233 is the largest"},
    };
    for (const auto& [size, complaint] : cases) {
        Process run({kDrive, "--size", size, "-"}, "dump\n");
        EXPECT_EQ(run.Wait(), 2) << size;
        EXPECT_THAT(run.Errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(run.Errors(), '\n'), 1) << run.Errors();
        EXPECT_EQ(run.Output(), "");
    }
    Process script({kDrive, "-"}, "options --size 100x100\ndump\n");
    EXPECT_EQ(script.Wait(), 1);
    EXPECT_THAT(script.Errors(), HasSubstr("stdin:1: options --size 100x100: --size: 100x100 is wider"));
    // 1080x2520 is exactly 9 by 21 and 9x16 exactly 9 by 16, so both ends of the range are
    // accepted.
    for (const char* size : {"1080x2400", "1080x2520", "9x16"}) {
        Process run({kDrive, "--size", size, "-"}, "quit\n");
        EXPECT_EQ(run.Wait(), 0) << run.Errors();
    }
}

TEST(DriveTest, ThePreparedSavesAreMadeInOneNamedFolder) {
    const std::string maker = test::Program("varantis-saves");
    Process help({maker, "--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("FOLDER"));
    // Process itself makes these three files in the working directory, so the list shows that the
    // program wrote nothing there.
    EXPECT_THAT(engine::ListFiles(help.File(".")), ::testing::ElementsAre("err", "in", "out"));
    for (const std::vector<std::string>& command : {std::vector<std::string>{maker},
                                                    {maker, "a", "b"},
                                                    {maker, "--early", "a"},
                                                    {maker, ""},
                                                    {maker, "--", "-x"}}) {
        Process run(command);
        EXPECT_EQ(run.Wait(), 2) << command.size();
        EXPECT_THAT(run.Errors(), testing::EndsWith(" (see --help).\n"));
        EXPECT_EQ(std::ranges::count(run.Errors(), '\n'), 1) << run.Errors();
        EXPECT_THAT(engine::ListFiles(run.File(".")), ::testing::ElementsAre("err", "in", "out"));
    }
}

TEST(DriveTest, DumpAndShotAgreeOnTheScreensPixels) {
    // The size on the command line wins over the one in the script, as the picture's 360x800 shows
    // below. The jump after quit would fail the run if it were reached.
    Process run({kDrive, "--size", "360x800", "-"}, "options --size 720x1280\ndump\nshot new/title.png\nquit\njump\n");
    ASSERT_EQ(run.Wait(), 0) << run.Errors();
    EXPECT_THAT(run.Output(), HasSubstr("btn_Start <StartButton> [80,644 200x56] \"Start\"\n"));
    const auto shot = engine::Bitmap::Decode(engine::ReadFile(run.File("new/title.png")).value());
    ASSERT_EQ(std::pair(shot.Width, shot.Height), std::pair(360, 800));
    // The point lies in the button that the dump puts at 80,644 with 200x56: 25 pixels from its
    // left edge and at half its height, 644 + 28 = 672.
    const std::uint8_t* lacquer = shot.At(105, 672);
    EXPECT_GT(lacquer[0], 2 * lacquer[1]);
}

TEST(DriveTest, APreparedSaveReachesTheStore) {
    const test::TemporaryFolder folder;
    engine::WriteFileDurably(folder.Path() / "save.json", R"({"Text": "a", "Number": 3, "File": {"list": [1]}})");
    engine::WriteFileDurably(folder.Path() / "script.play", "prepare save.json\n");
    // The child works in a temporary folder of its own, which has no save.json, so the script's
    // relative name must be found from the folder given here.
    Process run({kDrive, "--data-dir", folder.Path(), folder.Path() / "script.play"});
    ASSERT_EQ(run.Wait(), 0) << run.Errors();
    engine::KeyValueStore store;
    store.Open(folder.Path());
    EXPECT_EQ(store.GetString("Text"), "a");
    EXPECT_EQ(store.GetInt("Number"), 3);
    // A nested object is stored as its JSON text, without the blank of the source.
    EXPECT_EQ(store.GetString("File"), R"({"list":[1]})");
}

}  // namespace
}  // namespace app
