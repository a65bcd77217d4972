/*
 * Checks that a package serves exactly what its manifest lists, and that updates from a server
 * never leave it worse than before. The fixture writes a shipped package of version 1 and runs a
 * loopback server with a main and a spare root. Update restarts the runtime and drives the
 * coroutine Steps, which initializes, asks for the version, fetches the manifest and downloads
 * files, in that order. Shipped and downloaded files stay on disk between calls, so a second
 * Update acts like the next launch on the same device.
 */
#include "engine/assets/AssetPackage.h"

#include "engine/assets/PackageUpdater.h"
#include "support/LoopbackServer.h"
#include "support/PackageFiles.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

class AssetPackageTest : public test::RuntimeTest {
protected:
    AssetPackageTest() { test::WriteFiles(shipped, test::AsPackage("1", {{"a/same", "same"}, {"a/old", "old"}})); }

    static AssetPackage& Package() { return Instance<AssetPackage>(); }

    void Publish(const std::string& version, const test::FileSet& files, const std::string& root = "/main/") {
        for (const auto& [name, bytes] : test::AsPackage(version, files)) server.Serve(root + name, bytes);
    }

    /// Takes all the steps in a new run, and gives the error that stopped them.
    std::string Update(PlayMode mode) {
        // The restart and the cleared lists make started and failed tell of this run alone, while
        // the folders keep their files.
        RestartRuntime();
        started.clear();
        failed.clear();
        std::optional<std::string> outcome;
        StartTask(Steps(mode, outcome));
        // The outcome stays unset until Steps ends, with an empty text for success or the error's
        // message. Sleeping between frames gives the transfers time to move on.
        while (!outcome) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        return *outcome;
    }

    const std::filesystem::path shipped = folder.Path() / "shipped";
    const std::filesystem::path downloads = folder.Path() / "downloads";
    test::LoopbackServer server;
    std::vector<std::string> started;
    std::vector<std::string> failed;

private:
    // The outcome is held by reference across suspensions, so the caller must keep it alive until
    // it is set, as Update does by looping.
    Task<> Steps(PlayMode mode, std::optional<std::string>& outcome) {
        PackageUpdater updater({mode, shipped, downloads, server.Url("/main"), server.Url("/spare"),
                                [this](std::string_view name) { return exists(shipped / name); }});
        try {
            co_await updater.Initialize();
            const std::string version = co_await updater.RequestVersion(60s);
            auto update = updater.UpdateManifest(version, 60s);
            co_await update;
            auto downloader = updater.CreateDownloader({.filesAtOnce = 2, .retries = 3});
            downloader.onFileStart = [this](const std::string& name, std::uint64_t) { started.push_back(name); };
            downloader.onFileFailed = [this](const std::string& name, const std::string&) { failed.push_back(name); };
            const bool succeeded = co_await downloader.Run();
            // A file that cannot be fetched makes Run return false but throws nothing, so the
            // outcome is still success and the failed list tells the rest.
            EXPECT_EQ(succeeded, failed.empty());
            outcome = "";
        } catch (const Error& error) {
            outcome = error.what();
        }
    }
};

TEST_F(AssetPackageTest, ServesWhatTheManifestListsAndNamesADamagedFile) {
    EXPECT_THROW((void)Package().Read("a/old"), Error);
    EXPECT_THROW(Package().Mount(folder.Path() / "absent"), Error);
    // Written after the manifest was made, so it is on disk but unlisted: reading it gives
    // nullopt, and List leaves it out.
    WriteFileDurably(shipped / "a/stray", "stray");
    Package().Mount(shipped);
    EXPECT_EQ(Package().Read("a/old"), "old");
    EXPECT_EQ(Package().Read("a/stray"), std::nullopt);
    EXPECT_THAT(Package().List("a/"), ElementsAre("a/old", "a/same"));

    WriteFileDurably(shipped / "a/same", "sa");
    remove(shipped / "a/old");
    EXPECT_THAT([] { (void)Package().Read("a/same"); }, ThrowsMessage<FatalError>(HasSubstr("a/same has 2 bytes")));
    EXPECT_THAT([] { (void)Package().Read("a/old"); }, ThrowsMessage<FatalError>(HasSubstr("a/old is missing")));
    // Four bytes, like "same", so the size check passes and only the contents can give it away.
    WriteFileDurably(shipped / "a/same", "sane");
    EXPECT_THAT([] { (void)Package().Read("a/same"); }, ThrowsMessage<FatalError>(HasSubstr("wrong contents")));
}

TEST_F(AssetPackageTest, OfflineHoldsFilesToTheManifestWhileSimulationTakesThemAsTheyAre) {
    EXPECT_EQ(Update(PlayMode::Offline), "");
    // Seven bytes where the manifest promises three: Offline refuses to start, while
    // EditorSimulate serves the file as it is.
    WriteFileDurably(shipped / "a/old", "redrawn");
    EXPECT_THAT(Update(PlayMode::Offline), HasSubstr("damaged"));
    EXPECT_EQ(Update(PlayMode::EditorSimulate), "");
    EXPECT_EQ(Package().Read("a/old"), "redrawn");
    EXPECT_EQ(server.Hits("/main/version.txt"), 0);
}

TEST_F(AssetPackageTest, HostModeDownloadsOnlyWhatTheDeviceLacks) {
    Publish("2", {{"a/same", "same"}, {"a/old", "NEW"}, {"b/added", "added"}, {"b/empty", ""}});
    EXPECT_EQ(Update(PlayMode::Host), "");
    // The shipped "a/same" already matches version 2 and is not fetched. The empty file still
    // counts as a download.
    EXPECT_THAT(started, ElementsAre("a/old", "b/added", "b/empty"));
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_EQ(Package().Version(), "2");
    EXPECT_EQ(Package().Read("a/old"), "NEW");
    EXPECT_EQ(Package().Read("a/same"), "same");
    EXPECT_EQ(ReadFile(shipped / "a/old"), "old");

    // Damage to one downloaded file costs one download: "a/old" from the earlier run is still good
    // and is not fetched again.
    WriteFileDurably(downloads / "b/added", "rotten");
    EXPECT_EQ(Update(PlayMode::Host), "");
    EXPECT_THAT(started, ElementsAre("b/added"));
    EXPECT_EQ(Package().Read("a/old"), "NEW");
    EXPECT_EQ(Package().Read("b/added"), "added");
}

TEST_F(AssetPackageTest, AFileWithTheWrongHashNeverReplacesTheOldOne) {
    Publish("2", {{"b/added", "first"}});
    ASSERT_EQ(Update(PlayMode::Host), "");
    Publish("3", {{"a/old", "NEW"}, {"b/added", "later"}});
    for (const std::string root : {"/main/", "/spare/"}) {
        // The bad bytes are as long as the right ones, "BAD" for "NEW" and "wrong" for "later", so
        // size alone would let them through.
        server.Serve(root + "a/old", "BAD");
        server.Serve(root + "b/added", "wrong");
    }
    EXPECT_EQ(Update(PlayMode::Host), "");
    EXPECT_THAT(failed, ::testing::UnorderedElementsAre("a/old", "b/added"));
    // One first try and three retries make four requests, counted over both servers.
    EXPECT_EQ(server.Hits("/main/a/old") + server.Hits("/spare/a/old"), 4);
    // The two files fall back to different places: "a/old" to the shipped copy, "b/added" to the
    // one downloaded for version 2.
    EXPECT_EQ(Package().Read("a/old"), "old");
    EXPECT_EQ(Package().Read("b/added"), "first");
}

TEST_F(AssetPackageTest, ANewFileThatNeverArrivesIsOnlyAMissingAsset) {
    Publish("2", {{"b/added", "first"}});
    server.Serve("/main/b/added", "wrong");
    EXPECT_EQ(Update(PlayMode::Host), "");
    EXPECT_THAT(failed, ElementsAre("b/added"));
    // No earlier copy exists to fall back to, so the read finds nothing, yet the update itself
    // succeeded.
    EXPECT_EQ(Package().Read("b/added"), std::nullopt);
}

TEST_F(AssetPackageTest, TheFallbackServerStandsInForTheDefaultOne) {
    // Nothing is published under either root yet, so the update stops with the server's 404.
    EXPECT_THAT(Update(PlayMode::Host), HasSubstr("404"));
    Publish("2", {{"a/old", "NEW"}}, "/spare/");
    EXPECT_EQ(Update(PlayMode::Host), "");
    EXPECT_EQ(Package().Read("a/old"), "NEW");
}

TEST_F(AssetPackageTest, AHostileOrStaleManifestIsRefusedWhole) {
    // One name that climbs out of the folder condemns the whole manifest, including the harmless
    // "a/old".
    Publish("2", {{"a/old", "NEW"}, {"../escaped", "x"}});
    EXPECT_THAT(Update(PlayMode::Host), HasSubstr("would leave"));
    Publish("2", {{"a/old", "NEW"}});
    // The version file now says 3 while the manifest published beside it is still that of version
    // 2.
    server.Serve("/main/version.txt", "3");
    EXPECT_THAT(Update(PlayMode::Host), HasSubstr("not that of version 3"));
    EXPECT_THAT(ListFiles(downloads), IsEmpty());
    EXPECT_EQ(Package().Read("a/old"), "old");
}

}  // namespace
}  // namespace engine
