/*
 * Checks the file helpers, the folder lock, the settings reader and the version code against a
 * real temporary folder. The fixture supplies that folder and collects log lines, so tests can
 * check both what is left on disk and what was reported. The settings tests write a file, load it
 * and read values with defaults; they separate a missing file, which is silent, from damaged
 * content, which is moved aside, and from a path that cannot be read, which stays put.
 */
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <functional>

#include "engine/platform/FolderLock.h"
#include "engine/platform/Settings.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;
using FilesTest = test::RuntimeTest;

TEST_F(FilesTest, NamesFromOutsideStayInsideTheirFolder) {
    // Dots are refused only as a whole path component, so "..a" and "b.." pass.
    for (const char* name : {"a", "Assets/a b/c.d.png", "..a/b..", "图/1"})
        EXPECT_TRUE(IsSafeRelativeName(name)) << name;
    for (const char* name :
         {"", "/etc/x", "..", "../a", "a/../../b", "a/..", "./a", "a//b", "a/", "a\\b", "C:a", "a\n"}) {
        EXPECT_THROW((void)PathInside("folder", name), Error) << name;
    }
    // The explicit length keeps the zero byte and what follows it; read as a C string, the name
    // would end at "..".
    EXPECT_FALSE(IsSafeRelativeName(std::string("..\0a", 4)));
}

TEST_F(FilesTest, ADurableWriteReplacesTheFileWholeOrNotAtAll) {
    const auto file = folder.Path() / "new/file";
    WriteFileDurably(file, "a long first text");
    // Shorter than the first text, so a write that failed to replace the whole file would leave a
    // tail.
    WriteFileDurably(file, "second");
    EXPECT_THROW(WriteFileDurably(folder.Path() / "new", "over a folder"), Error);
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(folder.Path() / "new"), std::nullopt);
    // Also shows that no temporary file stays behind, even after the failed write.
    EXPECT_THAT(ListFiles(folder.Path()), ::testing::ElementsAre("new/file"));
}

TEST_F(FilesTest, DigestsMatchThePublishedOnes) {
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FilesTest, OneCopyAtATimeHoldsADataFolder) {
    const auto data = folder.Path() / "data";
    // Held in an optional so that the lock can be released midway. The second lock is refused even
    // within the same process.
    std::optional<FolderLock> first(data);
    EXPECT_THAT([&] { FolderLock second(data); }, ThrowsMessage<Error>(HasSubstr("Another copy")));
    first.reset();
    EXPECT_NO_THROW(FolderLock{data});
    EXPECT_THAT([&] { FolderLock under(data / "lock/x"); }, ThrowsMessage<Error>(HasSubstr("cannot be written")));
}

TEST_F(FilesTest, SettingsOverrideDefaults) {
    const auto file = folder.Path() / "settings.json";
    Settings settings;
    settings.Load(file);
    EXPECT_EQ(settings.Number("id", 3), 3);
    WriteFileDurably(file, R"({"id": 1234567, "key": "12ab"})");
    settings.Load(file);
    EXPECT_EQ(settings.Number("id", 3), 1234567);
    EXPECT_EQ(settings.Text("key", "other"), "12ab");
    // The value "12ab" is text, so asking for a number throws instead of reading 12.
    EXPECT_THROW((void)settings.Number("key"), Error);
    EXPECT_THAT(ListFiles(folder.Path()), ::testing::ElementsAre("settings.json"));
    EXPECT_THAT(logLines, ::testing::IsEmpty());
}

TEST_F(FilesTest, ADamagedSettingsFileIsKeptAsideAndTheDefaultsHold) {
    const auto file = folder.Path() / "settings.json";
    // Cut-off text, an empty file, a top level that is no object, and values that are neither text
    // nor a usable whole number. One bad value rejects the whole file: "id" is a sound 5 in most
    // of these, yet the default 3 is expected.
    const char* damaged[] = {
        R"({"id": 5, "key": "secret)",
        "",
        R"(["id", 5])",
        R"("id")",
        R"({"id": 5, "on": true})",
        R"({"id": 5, "share": 0.5})",
        R"({"id": 5, "key": null})",
        R"({"id": 5, "key": {"k": "secret"}})",
        R"({"id": 5, "big": 1e30})",
    };
    int number = 0;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        logLines.clear();
        WriteFileDurably(file, text);
        Settings settings;
        settings.Load(file);
        EXPECT_EQ(settings.Number("id", 3), 3);
        EXPECT_EQ(settings.Text("key", "none"), "none");

        // Earlier kept files stay in the folder, so each round must take the next number, from 1
        // to 9.
        const auto kept = folder.Path() / fmt::format("settings-unreadable-{}.json", ++number);
        EXPECT_EQ(ReadFile(kept), text);
        EXPECT_FALSE(exists(file));
        ASSERT_EQ(logLines.size(), 1);
        EXPECT_THAT(logLines[0], HasSubstr(kept.string()));
        // The log may name the file but must not repeat its contents, which can hold keys.
        EXPECT_THAT(logLines[0], Not(HasSubstr("secret")));
        // The file has been moved away, so this load finds none and logs nothing more.
        settings.Load(file);
        EXPECT_EQ(logLines.size(), 1);
    }
    EXPECT_EQ(ListFiles(folder.Path()).size(), std::size(damaged));
}

TEST_F(FilesTest, ASettingsFileThatCannotBeReadIsNamedOnceAndTheDefaultsHold) {
    const auto file = folder.Path() / "settings.json";
    // Each entry pairs the words expected in the log with a way to make the path unreadable. The
    // link points to itself, so following it fails.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"is a folder", [&] { create_directory(file); }},
        {"is not a plain file", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"cannot be read", [&] { create_symlink(file, file); }},
        {"cannot be read",
         [&] {
             WriteFileDurably(file, R"({"id": 5})");
             permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const auto& [problem, make] : cases) {
        SCOPED_TRACE(problem);
        logLines.clear();
        // Clears what the previous case made; for a link, this removes the link and not its
        // target.
        std::filesystem::remove(file);
        make();
        // Whoever may read any file, as root may, reads this one too.
        if (is_regular_file(symlink_status(file)) && ReadFile(file)) continue;
        Settings settings;
        settings.Load(file);  // A pipe with no writer would hang an open.
        EXPECT_EQ(settings.Number("id", 3), 3);
        ASSERT_EQ(logLines.size(), 1);
        EXPECT_THAT(logLines[0], HasSubstr(file.string() + " " + problem));
        // Looks at the entry itself, as following the link to itself would fail.
        EXPECT_TRUE(exists(symlink_status(file)));
        EXPECT_FALSE(exists(folder.Path() / "settings-unreadable-1.json"));
    }
}

TEST_F(FilesTest, OfASettingGivenTwiceTheLastHolds) {
    const auto file = folder.Path() / "settings.json";
    std::string text = R"({"id": 1, "key": "first", "id": 2)";
    // The names wrap at 60,000: "n0" is written at 0 and again at 60,000, while "n59999" is
    // written once. The large count also makes a slow search for duplicates noticeable.
    for (int i = 0; i < 100'000; ++i) text += fmt::format(R"(, "n{}": {})", i % 60'000, i);
    WriteFileDurably(file, text + R"(, "key": "last"})");
    Settings settings;
    settings.Load(file);
    EXPECT_EQ(settings.Number("id"), 2);
    EXPECT_EQ(settings.Text("key"), "last");
    EXPECT_EQ(settings.Number("n0"), 60'000);
    EXPECT_EQ(settings.Number("n59999"), 59'999);
    EXPECT_THAT(logLines, ::testing::IsEmpty());
}

TEST_F(FilesTest, TheVersionCodeFollowsTheVersion) {
    auto& application = Instance<Application>();
    // Two decimal digits each for the second and third parts: 2.10.7 gives 2 * 10000 + 10 * 100 +
    // 7 = 21007. Absent parts count as 0, so "8" gives 80000.
    for (const auto& [version, code] : {std::pair{"1.3.0", 10300}, {"2.10.7", 21007}, {"8", 80000}}) {
        application.version = version;
        EXPECT_EQ(application.VersionCode(), code);
    }
    application.version = "1.beta";
    EXPECT_THROW((void)application.VersionCode(), Error);
}

}  // namespace
}  // namespace engine
