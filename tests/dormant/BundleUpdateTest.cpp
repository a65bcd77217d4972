/*
 * Drives an asset updater through whole update runs against a folder of shipped files and a
 * loopback HTTP server, both filled by each test. A check first takes what the shipped list has
 * newer than the stored one, then does the same with the server's list, while the callbacks write
 * each stage into one string. The tests compare that string, the stored list and the stored bytes.
 * Many run several checks in a row, since what one run stores decides what the next one fetches.
 */
#include "DormantTest.h"
#include "dormant/Errors.h"
#include "dormant/bundles/VersionResManagerBack.h"
#include "engine/platform/Settings.h"
#include "support/LoopbackServer.h"

namespace dormant {
namespace {

using testing::ElementsAre;

/// Bytes by name, in the order of their list.
using Bundles = std::vector<std::pair<std::string, std::string>>;

// Order matters here: the tests compare a stored list with this text as a whole, so bundles must
// be named in the order in which the updater has entered them.
std::string ListOf(int version, const Bundles& bundles) {
    std::string text = fmt::format("{}\n", version);
    for (const auto& [name, bytes] : bundles) text += fmt::format("{},{},{}\n", name, engine::Md5(bytes), bytes.size());
    return text;
}

class BundleUpdateTest : public test::DormantTest {
protected:
    BundleUpdateTest() {
        engine::Instance<engine::Settings>().Set("updateServer", server.Url("").substr(std::strlen("http://")));
        updater.startCall = [this](const AssetListInfo& local, const std::optional<AssetListInfo>& updates) {
            heard += fmt::format("{}>{} ", local.version, updates ? std::to_string(updates->version) : "none");
        };
        updater.downloadCall = [this](std::int64_t done, std::int64_t total) {
            heard += fmt::format("{}/{} ", done, total);
        };
        updater.downloadCompleteCall = [this] { heard += "complete"; };
    }

    void Ship(const std::string& name, std::string_view bytes) const {
        engine::WriteFileDurably(shippedFolder / "AssetBundles" / name, bytes);
    }
    void Ship(int version, const Bundles& bundles) const {
        Ship("AssetList.txt", ListOf(version, bundles));
        for (const auto& [name, bytes] : bundles) Ship(name, bytes);
    }
    void Serve(int version, const Bundles& bundles) {
        server.Serve("/AssetBundles/AssetList.txt", ListOf(version, bundles));
        for (const auto& [name, bytes] : bundles) server.Serve("/AssetBundles/" + name, bytes);
    }
    [[nodiscard]] std::optional<std::string> Stored(std::string_view name = "AssetList.txt") const {
        return engine::ReadFile(dataFolder / "AssetBundles" / name);
    }

    /// Runs a check to its end, and gives what the callbacks heard.
    std::string Check() {
        updater.RunCheck();
        // The wait ends at the closing "complete" or after 30,000 frames of at least 1 ms each, so
        // a check that never completes returns what was heard so far instead of hanging.
        for (int frame = 0; frame < 30'000 && !heard.ends_with("complete"); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Emptying the string matters: a leftover "complete" would end the next check's wait
        // before its first frame.
        return std::exchange(heard, {});
    }

    test::LoopbackServer server;
    VersionResManagerBack& updater = VersionResManagerBack::Inst();
    std::string heard;
};

TEST(AssetList, ReadsShortLinesAndComparesByDigestAlone) {
    // The version lies beyond 32 bits, line ends are mixed and one line is blank. A missing size
    // reads as 0 and a missing digest as empty.
    const AssetListInfo local = VersionResManagerBack::ParseAssetList("5000000000\r\na,m1,3\r\n\r\nb,m2\nc");
    EXPECT_EQ(local.ToString(), "5000000000\na,m1,3\nb,m2,0\nc,,0\n");
    for (const char* damaged : {"", "<html>", "1\na,m,big", "1\na,m,-1"}) {
        EXPECT_THROW(std::ignore = AssetListInfo::Parse(damaged), FormatError) << damaged;
    }

    // With equal versions nothing is compared further, although the contents differ. One version
    // later, d is new and b has another digest, while a is left out because its digest m1 matches,
    // even with size 99 against 3.
    AssetListInfo target = AssetListInfo::Parse("5000000000\nd,m4,1\na,m1,99\nb,new,2\n");
    EXPECT_FALSE(VersionResManagerBack::CompareNewVersionResList(local, target));
    ++target.version;
    EXPECT_EQ(VersionResManagerBack::CompareNewVersionResList(local, target)->ToString(),
              "5000000001\nd,m4,1\nb,new,2\n");
}

TEST_F(BundleUpdateTest, TakesTheShippedBundlesAndThenWhatTheServerHasChanged) {
    engine::WriteFileDurably(shippedFolder / "Scripts/main.txt", "script");
    Ship(1, {{"a.ab", "old"}, {"ui/b.ab", "same"}});
    Serve(2, {{"a.ab", "newer"}, {"ui/b.ab", "same"}, {"new/c d.ab", "c"}});

    // The shipped bundles make 3 + 4 = 7 bytes. The server pass fetches only "newer" and "c", 5 +
    // 1 = 6 bytes, and still starts from version 0: the version is not raised between the two
    // passes.
    EXPECT_EQ(Check(), "0>1 3/7 7/7 0>2 5/6 6/6 complete");
    // A replaced bundle moves to the end of the list, so the untouched ui/b.ab comes first.
    EXPECT_EQ(Stored(), ListOf(2, {{"ui/b.ab", "same"}, {"a.ab", "newer"}, {"new/c d.ab", "c"}}));
    EXPECT_EQ(Stored("a.ab"), "newer");
    EXPECT_EQ(Stored("ui/b.ab"), "same");
    EXPECT_EQ(Stored("new/c d.ab"), "c");
    EXPECT_EQ(engine::ReadFile(dataFolder / "Scripts/main.txt"), "script");
    EXPECT_EQ(Logged("No.2 abName:new/c d.ab downloadProgress: 6/6 progress:100"), 1);

    EXPECT_EQ(Check(), "2>none 2>none complete");
    EXPECT_EQ(server.Hits("/AssetBundles/a.ab"), 1);
    EXPECT_EQ(server.Hits("/AssetBundles/ui/b.ab"), 0);
}

TEST_F(BundleUpdateTest, AFailedDownloadKeepsTheOldBundleAndIsTriedAgain) {
    Ship(0, {});
    Serve(1, {{"a.ab", "old"}});
    Check();
    const Bundles second{{"a.ab", "new"}, {"b.ab", "b"}};
    Serve(2, second);
    // One body is too short, one has the right length but another digest, and one is too long.
    // Each must be refused.
    for (const char* wrong : {"ne", "NEW", "newer"}) {
        server.Serve("/AssetBundles/a.ab", wrong);
        Check();
        EXPECT_EQ(Stored("a.ab"), "old");
        // The good b.ab is entered although a.ab failed, but the version stays at 1, so the next
        // check compares again.
        EXPECT_EQ(Stored(), ListOf(1, {{"a.ab", "old"}, {"b.ab", "b"}}));
    }
    EXPECT_EQ(Logged("download error!!  "), 3);

    Serve(2, second);
    // Only the 3 bytes of a.ab are still owed, as b.ab was kept from the failed rounds.
    EXPECT_EQ(Check(), "1>none 1>2 3/3 complete");
    EXPECT_EQ(Stored(), ListOf(2, {{"b.ab", "b"}, {"a.ab", "new"}}));
}

TEST_F(BundleUpdateTest, AFailedCopyHoldsTheVersionBackUntilSomeSourceGivesTheBundle) {
    Ship(1, {{"a.ab", "good"}, {"b.ab", "b"}});
    // Has the same 4 bytes in length as "good", so only the digest can give it away.
    Ship("a.ab", "evil");
    updater.isUpdateFromCDN = false;
    // Progress counts the refused bundle too: 4 of 5 bytes are reported although a.ab is not
    // stored.
    EXPECT_EQ(Check(), "0>1 4/5 5/5 complete");
    EXPECT_EQ(Stored(), ListOf(0, {{"b.ab", "b"}}));
    EXPECT_EQ(Stored("a.ab"), std::nullopt);

    updater.isUpdateFromCDN = true;
    // A newer server list that lacks a.ab does not settle the debt, so the version stays 0 until a
    // list comes whose a.ab arrives intact.
    Serve(2, {});
    Check();
    EXPECT_EQ(Stored(), ListOf(0, {{"b.ab", "b"}}));
    Serve(2, {{"a.ab", "good"}});
    Check();
    EXPECT_EQ(Stored(), ListOf(2, {{"b.ab", "b"}, {"a.ab", "good"}}));
}

TEST_F(BundleUpdateTest, TheStoredListNeverVouchesForAReplacedBundle) {
    Ship(1, {{"a.ab", "old"}});
    Serve(2, {{"a.ab", "new"}, {"b.ab", "b"}});
    // This failure holds the version back although a.ab was replaced by "new". With the server's
    // list gone, the next check therefore sees the shipped version 1 as newer and puts "old" back.
    server.Serve("/AssetBundles/b.ab", "?");
    Check();
    server.Handle("/AssetBundles/AssetList.txt", nullptr);
    Check();
    ASSERT_EQ(Stored("a.ab"), "old");

    // If the list still held the digest of "new" after the step back to "old", this check would
    // find nothing to copy.
    Ship(2, {{"a.ab", "new"}});
    Check();
    EXPECT_EQ(Stored("a.ab"), "new");
}

TEST_F(BundleUpdateTest, NoNameLeavesTheFolderOrDisplacesTheList) {
    Ship(1, {{"../copied", "x"}});
    // The names try a parent folder, a folder in place of the list file, and an absolute path.
    Serve(2, {{"../fetched", "x"}, {"AssetList.txt/in the way", "x"}, {(dataFolder / "absolute").string(), "x"}});
    // A client that resolves the ".." before asking would land here, so the file is not absent
    // merely for want of an answer.
    server.Serve("/fetched", "x");
    Check();
    EXPECT_THAT(engine::ListFiles(dataFolder), ElementsAre("AssetBundles/AssetList.txt"));
    EXPECT_EQ(Stored(), "0\n");
}

TEST_F(BundleUpdateTest, AnUnreadableListChangesNothing) {
    Ship(0, {});
    Serve(1, {{"a.ab", "a"}});
    Check();
    server.Handle("/AssetBundles/AssetList.txt", nullptr);
    EXPECT_EQ(Check(), "1>none complete");
    server.Serve("/AssetBundles/AssetList.txt", "2\nb.ab,digest,<html>");
    EXPECT_EQ(Check(), "1>none complete");

    Ship("AssetList.txt", "two");
    updater.RunCheck();
    // Check would wait in vain here, as no callback is heard when the shipped list cannot be read;
    // a few frames are run instead.
    RunFrames(3);
    std::filesystem::remove_all(shippedFolder);
    updater.RunCheck();
    RunFrames(3);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Logged("File Open Error:"), 1);
    EXPECT_EQ(Stored(), ListOf(1, {{"a.ab", "a"}}));
}

TEST_F(BundleUpdateTest, ADamagedStoredListIsRebuilt) {
    // The unreadable list must count as older than version 1, or nothing would be copied.
    engine::WriteFileDurably(dataFolder / "AssetBundles/AssetList.txt", "?");
    Ship(1, {{"a.ab", "a"}});
    updater.isUpdateFromCDN = false;
    Check();
    EXPECT_EQ(Stored(), ListOf(1, {{"a.ab", "a"}}));
}

}  // namespace
}  // namespace dormant
