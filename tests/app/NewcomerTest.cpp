#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <sstream>

#include "app/Process.h"
#include "engine/platform/KeyValueStore.h"

namespace app {
namespace {

using test::Process;
using ::testing::HasSubstr;

struct Colour {
    int r = 0, g = 0, b = 0;
};

bool IsLacquer(Colour c) {
    return c.r > 140 && c.g < 90 && c.b < 90;
}
bool IsPaper(Colour c) {
    return c.r > 200 && c.g > 185 && c.b > 140;
}

/// A virtual X server whose screen can be read back as a file, and the game's window on it.
class Desktop {
public:
    explicit Desktop(const std::filesystem::path& folder) : screenFile_(folder / "Xvfb_screen0") {
        create_directories(folder);
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-fbdir",
                                                 folder.string(), "-nolisten", "tcp", "-noreset"});
        if (!server_->RunsUntil([&] { return server_->Output().ends_with('\n'); }))
            throw engine::Error("Xvfb did not start: {}", server_->Errors());
        display_ = "DISPLAY=:" + std::to_string(std::stoi(server_->Output()));
    }

    [[nodiscard]] const std::string& Display() const { return display_; }

    /// Finds the window and its place on the screen; false while there is none.
    bool FindWindow() {
        Process tool({display_, "xdotool", "search", "--name", "^Varantis$", "getwindowgeometry", "--shell"});
        tool.Wait();
        std::istringstream lines(tool.Output());
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (key == "X") x_ = value;
            if (key == "Y") y_ = value;
            if (key == "WIDTH") width_ = value;
            if (key == "HEIGHT") height_ = value;
        }
        return width_ > 0 && height_ > 0;
    }

    /// A tap at a point of the 720 x 1280 design.
    void Tap(int x, int y) const {
        const auto [screenX, screenY] = ToScreen(x, y);
        Process tool(
            {display_, "xdotool", "mousemove", std::to_string(screenX), std::to_string(screenY), "click", "1"});
        tool.Wait();
    }

    /// Presses the keys, each a name such as "End", then types the text.
    void Type(const std::vector<std::string>& keys, const std::string& text) const {
        std::vector<std::string> command{display_, "xdotool", "key", "--delay", "30"};
        command.insert(command.end(), keys.begin(), keys.end());
        Process press(command);
        press.Wait();
        Process type({display_, "xdotool", "type", "--delay", "40", text});
        type.Wait();
    }

    /// The colour at a point of the design, as the screen shows it now.
    [[nodiscard]] Colour At(int x, int y) const {
        const std::string file = engine::ReadFile(screenFile_).value_or("");
        const auto word = [&](std::size_t offset) {
            if (offset + 4 > file.size()) return 0u;
            std::uint32_t big = 0;
            std::memcpy(&big, file.data() + offset, 4);
            return __builtin_bswap32(big);
        };
        // The header of an X window dump: its size, then big-endian words; the colour map follows it.
        const std::size_t start = word(0) + word(19 * 4) * 12;
        const std::uint32_t bytesPerLine = word(12 * 4);
        const auto [screenX, screenY] = ToScreen(x, y);
        const std::size_t at = start + static_cast<std::size_t>(screenY) * bytesPerLine + screenX * 4;
        if (word(11 * 4) != 32 || at + 3 > file.size()) return {};
        const auto byte = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(file[at + i])); };
        return {byte(2), byte(1), byte(0)};
    }

private:
    [[nodiscard]] std::pair<int, int> ToScreen(int x, int y) const {
        return {x_ + x * width_ / 720, y_ + y * height_ / 1280};
    }

    std::filesystem::path screenFile_;
    std::optional<Process> server_;
    std::string display_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

class NewcomerTest : public ::testing::Test {
protected:
    /// Taps again and again until the screen shows what is looked for: a tap may land before its button takes taps.
    bool TapUntil(Process& game, int x, int y, const std::function<bool()>& shown) {
        return game.RunsUntil([&] {
            if (shown()) return true;
            desktop.Tap(x, y);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return shown();
        });
    }

    bool ShowsTheBattle() const { return IsLacquer(desktop.At(250, 1111)) && IsLacquer(desktop.At(533, 1111)); }

    [[nodiscard]] std::string Saved(const std::string& key) const {
        engine::KeyValueStore store;
        store.Open(data);
        return store.GetString(key);
    }

    test::TemporaryFolder folder;
    const std::string game = test::Program("varantis");
    const std::filesystem::path data = folder.Path() / "data";
    Desktop desktop{folder.Path() / "screen"};
};

// From the welcome screen into the first battle with a real pointer and keyboard, closed in mid-battle and started
// again: the name and the general are kept, and the game goes on where the player was.
TEST_F(NewcomerTest, PlaysIntoTheFirstBattleAndKeepsItAcrossARestart) {
    {
        Process process({desktop.Display(), game, "--data-dir", data});
        ASSERT_TRUE(process.RunsUntil([&] { return desktop.FindWindow() && IsLacquer(desktop.At(200, 1020)); }))
            << "no welcome screen\n"
            << process.Errors();

        // Start; then the name, typed over the one that was drawn.
        ASSERT_TRUE(TapUntil(process, 360, 1020, [&] { return IsPaper(desktop.At(133, 853)); })) << "no name";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // The panel eases in.
        desktop.Tap(480, 770);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::vector<std::string> keys(9, "BackSpace");
        keys.front() = "End";
        desktop.Type(keys, "Liu Bei");
        // Continue, then a cavalry general, who must be chosen before Appoint takes taps.
        ASSERT_TRUE(TapUntil(process, 360, 924, [&] { return IsLacquer(desktop.At(160, 67)); })) << "no generals";
        ASSERT_TRUE(TapUntil(process, 213, 587, [&] { return IsLacquer(desktop.At(267, 1191)); })) << "no choice";
        // Appoint leads to a call to arms, which a tap anywhere may already have answered.
        ASSERT_TRUE(TapUntil(process, 267, 1191, [&] { return IsLacquer(desktop.At(200, 653)) || ShowsTheBattle(); }))
            << "no call";
        ASSERT_TRUE(TapUntil(process, 360, 1024, [&] { return ShowsTheBattle(); })) << "no battle";

        std::this_thread::sleep_for(std::chrono::seconds(2));
        process.Signal(SIGTERM);  // What closing the window becomes.
        ASSERT_EQ(process.Wait(), 0) << process.Errors();
    }
    EXPECT_THAT(Saved("PlayerFile"), HasSubstr(R"("playerName":"Liu Bei")"));
    EXPECT_THAT(Saved("GeneralFile"), HasSubstr(R"("name":"Ma Dai")"));

    {
        Process process({desktop.Display(), game, "--data-dir", data});
        ASSERT_TRUE(process.RunsUntil([&] { return desktop.FindWindow() && IsLacquer(desktop.At(200, 1020)); }))
            << process.Errors();
        EXPECT_TRUE(TapUntil(process, 360, 1020, [&] { return ShowsTheBattle(); })) << "no way back into battle";
        process.Signal(SIGTERM);
        ASSERT_EQ(process.Wait(), 0) << process.Errors();
    }
    EXPECT_THAT(Saved("PlayerFile"), HasSubstr(R"("playerName":"Liu Bei")"));
}

}  // namespace
}  // namespace app
