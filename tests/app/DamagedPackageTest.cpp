/*
 * Copies the asset package and the drive program into a temporary folder, prepares a player's save
 * there, then damages the copy and starts the game on it. The fixture remembers the bytes of the
 * save's store, and each start compares them again. The tests look in the game's words for the
 * name of the damaged file.
 */
#include <gmock/gmock.h>

#include "app/Process.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::Process;
using ::testing::HasSubstr;

/// A copy of the game, and a player's save.
class DamagedPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string drive = test::Program("varantis-drive");
        fs::copy(engine::Application::DefaultPackageFolder(), package, fs::copy_options::recursive);
        create_directory(copy_.Path() / "bin");
        // The copied drive lies in bin beside package, so it finds the copied package and not the
        // whole one that the built drive uses.
        fs::copy_file(drive, copy_.Path() / "bin/drive");
        ASSERT_EQ(Process({drive, "--data-dir", data_, "-"}, "prepare saves/early.json\n").Wait(), 0);
        save_ = engine::ReadFile(data_ / "store.db").value();
    }

    /// What the game says when it is started, on the screen or as its last words. It must leave the save alone.
    std::string Complaint() {
        // A package that loads far enough to show btn_Retry gives status 0 and a dump of the
        // screen; an earlier end gives 1 and the words on standard error.
        Process run({copy_.Path() / "bin/drive", "--data-dir", data_, "-"}, "tap btn_Start\nuntil btn_Retry\ndump\n");
        const int status = run.Wait();
        EXPECT_THAT(status, ::testing::AnyOf(0, 1)) << run.Errors();
        EXPECT_TRUE(engine::ReadFile(data_ / "store.db") == save_);
        return status == 0 ? run.Output() : run.Errors();
    }

private:
    test::TemporaryFolder copy_;
    // This path and the two below are built from copy_, so copy_ must stay declared before them.
    const fs::path data_ = copy_.Path() / "data";
    std::string save_;

protected:
    const fs::path package = copy_.Path() / "package";
    const fs::path bundles = package / "Assets/AssetBundles";
};

TEST_F(DamagedPackageTest, AFileOfAnyKindThatIsMissingCutShortOrGarbledIsNamed) {
    const std::pair<fs::path, std::string> cases[] = {
        {package / "manifest.json", "asset package in"},
        {package / "version.txt", "version"},
        {bundles / "Fonts/Default.ttf", "Default.ttf"},
        {bundles / "Scenes/Init.scene", "Init.scene"},
        {bundles / "Scenes/EcsFight.scene", "EcsFight.scene"},
        {bundles / "Dictionary/leveldictable.json", "leveldictable.json"},
        {bundles / "UIExport/Welcome/Welcome_layout.xml", "Welcome_layout.xml"},
        {bundles / "UIExport/Common/Common_app_icon.png", "Common_app_icon.png"},
        {bundles / "Sounds/Click.wav", "Click.wav"},
        {bundles / "Models" / engine::ListFiles(bundles / "Models").front(), ".glb"},
    };
    for (const auto& [file, words] : cases) {
        const std::string whole = engine::ReadFile(file).value();
        remove(file);
        EXPECT_THAT(Complaint(), HasSubstr(words)) << file << " is missing";
        engine::WriteFileDurably(file, whole.substr(0, whole.size() / 2));
        EXPECT_THAT(Complaint(), HasSubstr(words)) << file << " is cut short";
        engine::WriteFileDurably(file, std::string(whole.size(), '\xA7'));
        EXPECT_THAT(Complaint(), HasSubstr(words)) << file << " is garbled";
        // The whole file goes back, so the next case again has a single damaged file.
        engine::WriteFileDurably(file, whole);
    }
}

TEST_F(DamagedPackageTest, ATableThatWasBakedWrongEndsTheGameWithOneMessage) {
    const auto replace = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = engine::ReadFile(file).value();
        // Only the first match is replaced. A text without it makes std::string::replace throw, as
        // find then returns npos.
        engine::WriteFileDurably(file, text.replace(text.find(from), from.size(), to));
    };
    const fs::path table = bundles / "Dictionary/fightcoedictable.json";
    const std::string goodHash = engine::Sha256(engine::ReadFile(table).value());
    replace(table, "COE", "coe");
    // The manifest takes the hash of the changed table, so the complaint has to come from reading
    // its rows and not from a hash that differs.
    replace(package / "manifest.json", goodHash, engine::Sha256(engine::ReadFile(table).value()));
    EXPECT_THAT(Complaint(), HasSubstr(R"(fightcoedictable.json cannot be read: row 1: "COE")"));
}

}  // namespace
}  // namespace app
