#include "engine/platform/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoreBytes.h"
#include "engine/platform/StoreJournal.h"
#include "support/HostileStore.h"
#include "support/RuntimeTest.h"
#include "support/StoreFile.h"
#include "support/StoreJournal.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class KeyValueStoreTest : public test::RuntimeTest {
protected:
    /// As a new process would find it.
    KeyValueStore& Reopen() {
        store_.emplace().Open(folder.Path());
        return *store_;
    }

    void RunSql(const char* sql) const {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    /// Calls `onRow` for each row that the statements give, past any error.
    void ForEachRow(const std::string& sql, const std::function<void(sqlite3_stmt*)>& onRow) const {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        const char* rest = sql.c_str();
        while (*rest != '\0') {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(connection, rest, -1, &statement, &rest) != SQLITE_OK) break;
            while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) onRow(statement);
            sqlite3_finalize(statement);
        }
        sqlite3_close(connection);
    }

    static std::string Column(sqlite3_stmt* row, int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        return {bytes, bytes + sqlite3_column_bytes(row, column)};
    }

    /// A store of a few thousand rows, some of them long, and its next save cut off once the library has put pages of
    /// it into the file; then the journal's count of the file's pages before that save says 3.
    struct DamagedPair {
        std::map<std::string, std::string> saved;
        std::string sound;  ///< The file after the save that was not cut off.
        test::CutOffSave cut;
        std::string journal;
    };

    DamagedPair MakeDamagedPair() const {
        DamagedPair pair;
        std::map<std::string, std::string> next;
        for (int key = 0; key < 3000; ++key) {
            const auto name = fmt::format("{:04}", key);
            pair.saved[name] = std::string(key % 100 == 0 ? 20000 : 100 + key % 200, static_cast<char>('a' + key % 26));
            if (key % 50 == 0) next[name] = std::string(pair.saved[name].size(), 'n');
        }
        {
            KeyValueStore store;
            store.Open(folder.Path());
            for (const auto& [key, value] : pair.saved) store.SetString(key, value);
            EXPECT_TRUE(store.Flush());
        }
        pair.sound = *ReadFile(file);
        pair.cut = test::CutOffSaveOf(file, next);
        pair.journal = test::StoreJournal::WithNumber(pair.cut.journal, test::StoreJournal::kPagesBeforeAt, 3);
        return pair;
    }

    /// Puts the pair in the folder, and nothing else.
    void Lay(const DamagedPair& pair) const {
        std::filesystem::remove_all(folder.Path());
        WriteFileDurably(file, pair.cut.store);
        WriteFileDurably(JournalOf(file), pair.journal);
    }

    const std::filesystem::path file = folder.Path() / "store.db";

private:
    std::optional<KeyValueStore> store_;
};

TEST_F(KeyValueStoreTest, OnlyFlushedWritesOutliveTheProcess) {
    using namespace std::string_literals;
    const std::string awkward = "赵'; DROP TABLE store; --\0\xFF"s;
    auto& store = Reopen();
    store.SetString(awkward, awkward);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetInt("number", -7);
    ASSERT_TRUE(store.Flush());
    store.SetInt("number", 8);
    store.DeleteKey("digits");
    EXPECT_EQ(store.GetInt("number"), 8);
    EXPECT_FALSE(store.HasKey("digits"));

    const auto& next = Reopen();
    EXPECT_EQ(next.GetString(awkward), awkward);
    EXPECT_EQ(next.GetString("digits"), "12");
    EXPECT_EQ(next.GetInt("digits", 5), 5);
    EXPECT_EQ(next.GetString("empty", "fallback"), "");
    EXPECT_EQ(next.GetInt("number"), -7);
    EXPECT_EQ(next.GetString("number", "fallback"), "fallback");
}

TEST_F(KeyValueStoreTest, AKeyWrittenBackAfterDeleteAllSurvives) {
    auto& store = Reopen();
    store.SetString("kept", "1");
    store.SetString("wiped", "2");
    ASSERT_TRUE(store.Flush());
    store.DeleteAll();
    store.SetString("kept", "1");
    ASSERT_TRUE(store.Flush());

    const auto& next = Reopen();
    EXPECT_EQ(next.GetString("kept"), "1");
    EXPECT_FALSE(next.HasKey("wiped"));
}

TEST_F(KeyValueStoreTest, AFailedFlushWritesNothingAndIsMadeUpByTheNext) {
    auto& store = Reopen();
    RunSql("CREATE TRIGGER full BEFORE INSERT ON store WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_FALSE(store.Flush());
    KeyValueStore onDisk;
    onDisk.Open(folder.Path());
    EXPECT_FALSE(onDisk.HasKey("a"));

    RunSql("DROP TRIGGER full");
    EXPECT_TRUE(store.Flush());
    const auto& next = Reopen();
    EXPECT_EQ(next.GetInt("a") + next.GetInt("b"), 3);
}

TEST_F(KeyValueStoreTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
    auto& store = Reopen();
    store.SetString("long", std::string(50000, 'x'));
    ASSERT_TRUE(store.Flush());
    const std::string whole = *ReadFile(file);
    RunSql("ALTER TABLE store RENAME TO other");
    // Too short to be a store, even when it begins as one.
    const std::vector<std::string> broken{"x", whole.substr(0, 99), "not a database", whole.substr(0, whole.size() / 2),
                                          *ReadFile(file)};

    std::vector<std::filesystem::path> kept;
    for (const auto& bytes : broken) {
        WriteFileDurably(file, bytes);
        auto& fresh = Reopen();
        ASSERT_TRUE(fresh.MovedAside());
        kept.push_back(*fresh.MovedAside());
        EXPECT_FALSE(fresh.HasKey("long"));
        fresh.SetInt("new", 1);
        EXPECT_TRUE(fresh.Flush());
        auto& afterAKill = Reopen();  // Until the player has been told.
        EXPECT_EQ(afterAKill.MovedAside(), kept.back());
        afterAKill.ForgetMovedAside();
    }
    for (std::size_t i = 0; i < broken.size(); ++i) EXPECT_EQ(ReadFile(kept[i]), broken[i]);
    EXPECT_FALSE(Reopen().MovedAside());

    WriteFileDurably(file, "");  // Only this, or no file at all, is a new store.
    EXPECT_FALSE(Reopen().MovedAside());
    EXPECT_EQ(ListFiles(folder.Path()).size(), broken.size() + 1);
}

TEST_F(KeyValueStoreTest, DamageToTheFileCostsOnlyTheKeysThatItHits) {
    auto& store = Reopen();
    store.SetString("long", std::string(50000, 'x'));
    store.SetInt("number", 7);
    store.SetString("short", "kept");
    ASSERT_TRUE(store.Flush());
    const std::string whole = *ReadFile(file);
    constexpr std::size_t kPage = 4096;  // The schema, the rows, their index, and then the long text.
    const auto overwritten = [&](std::size_t at, const std::string& bytes) {
        return std::string(whole).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char* damage;
        std::string bytes;
        bool keepsLong;
    } cases[] = {
        {"the version in the header", overwritten(18, "\x09"), true},
        {"a key of the index", overwritten(whole.find("short", 2 * kPage), "a"), true},
        {"the whole index", overwritten(2 * kPage, std::string(kPage, '\0')), true},
        {"the name of a column", overwritten(whole.find("value"), "x"), true},
        {"a page of the long text", overwritten(5 * kPage, std::string(kPage, '\0')), false},
        {"the end of the file", whole.substr(0, 6 * kPage), false},
    };
    for (const auto& [damage, bytes, keepsLong] : cases) {
        SCOPED_TRACE(damage);
        WriteFileDurably(file, bytes);
        auto& mended = Reopen();
        const auto aside = mended.MovedAside();
        ASSERT_TRUE(aside);
        EXPECT_EQ(ReadFile(*aside), bytes);
        mended.ForgetMovedAside();

        auto& next = Reopen();
        EXPECT_FALSE(next.MovedAside());
        EXPECT_EQ(next.GetString("long").size(), keepsLong ? 50000 : 0);
        EXPECT_EQ(next.GetInt("number"), 7);
        EXPECT_EQ(next.GetString("short"), "kept");
        next.SetString("short", "changed");
        EXPECT_TRUE(next.Flush());
    }
}

TEST_F(KeyValueStoreTest, AFileCutShortKeepsEveryRowThatCanStillBeReadOnItsOwn) {
    // Ten documents from a few hundred bytes to a few pages, saved again and again as a long game would, so that
    // their rows and pages lie in no particular order.
    auto& store = Reopen();
    for (int save = 0; save < 40; ++save) {
        for (int document = 0; document < 10; ++document) {
            if ((save + document) % 3 == 0) continue;
            const std::size_t size = 200 + (document * 4099 + save * 577) % 24000;
            store.SetString(fmt::format("Document{}", document), std::string(size, static_cast<char>('a' + save % 26)));
        }
        ASSERT_TRUE(store.Flush());
    }
    const std::string whole = *ReadFile(file);
    std::vector<std::int64_t> rowids;
    ForEachRow("SELECT rowid FROM store", [&](sqlite3_stmt* row) { rowids.push_back(sqlite3_column_int64(row, 0)); });

    constexpr std::size_t kPage = 4096;
    for (std::size_t length = kPage; length < whole.size(); length += kPage) {
        SCOPED_TRACE(length);
        std::filesystem::remove(folder.Path() / "store-unreadable-1.db");
        WriteFileDurably(file, whole.substr(0, length));
        // What a read of each row on its own finds.
        std::map<std::string, std::string> readable;
        for (const auto rowid : rowids) {
            ForEachRow(fmt::format("PRAGMA writable_schema = ON; SELECT key, value FROM store WHERE rowid = {}", rowid),
                       [&](sqlite3_stmt* row) { readable[Column(row, 0)] = Sha256(Column(row, 1)); });
        }

        const auto& kept = Reopen();
        std::map<std::string, std::string> keys;
        for (int document = 0; document < 10; ++document) {
            const auto key = fmt::format("Document{}", document);
            if (kept.HasKey(key)) keys[key] = Sha256(kept.GetString(key));
        }
        EXPECT_EQ(keys, readable);
    }
}

TEST_F(KeyValueStoreTest, AHostileFileIsMendedIntoNoMoreThanItHolds) {
    constexpr std::size_t kBytes = 1 << 20;
    const struct {
        const char* file;
        std::string bytes;
        std::size_t rows;
        const char* kept;  ///< The one whose copy ranks first, where one chain serves them all: on the root's leaf,
                           ///< then by its rowid.
    } cases[] = {
        {"leaves whose cell pointers repeat one cell", test::HostileStore::RepeatedCells(kBytes), 16, nullptr},
        {"rows that share one chain of overflow pages", test::HostileStore::SharedChain(kBytes), 1, "Row007"},
        {"leaves whose cell pointers repeat one cell, of one chain", test::HostileStore::RepeatedCells(kBytes, true), 1,
         "Row000"},
    };
    for (const auto& [hostile, bytes, rows, first] : cases) {
        SCOPED_TRACE(hostile);
        std::filesystem::remove_all(folder.Path());
        WriteFileDurably(file, bytes);
        const auto& mended = Reopen();
        ASSERT_TRUE(mended.MovedAside());
        std::size_t kept = 0;
        for (const auto& key : mended.Keys()) kept += key.size() + mended.GetString(key).size();
        EXPECT_LE(kept, kBytes);
        EXPECT_EQ(mended.Keys().size(), rows);
        if (first != nullptr) {
            EXPECT_THAT(mended.Keys(), ::testing::ElementsAre(first));
        }
    }
}

TEST_F(KeyValueStoreTest, ADeletedOrReplacedValueLeavesNoCopyInTheFile) {
    // As a library whose default keeps what is deleted would open it.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* connection, char**, const void*) {
        return sqlite3_exec(connection, "PRAGMA secure_delete = OFF", nullptr, nullptr, nullptr);
    }));
    auto& store = Reopen();
    store.SetString("deleted", std::string(20000, 'd'));
    store.SetString("replaced", "the first value");
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("deleted");
    store.SetString("replaced", "the second value");
    ASSERT_TRUE(store.Flush());
    sqlite3_reset_auto_extension();
    const std::string bytes = *ReadFile(file);
    EXPECT_EQ(bytes.find(std::string(100, 'd')), std::string::npos);
    EXPECT_EQ(bytes.find("the first value"), std::string::npos);
    EXPECT_NE(bytes.find("the second value"), std::string::npos);
}

TEST_F(KeyValueStoreTest, TheLogNamesTheFirstKeysRestoredFromOlderCopiesInAFewWordsEach) {
    auto& store = Reopen();
    for (int key = 0; key < 200; ++key) store.SetString(fmt::format("{:04}", key), std::string(100, 'v'));
    ASSERT_TRUE(store.Flush());
    // The first of the keys named, and on the last leaf, which is not made a page of the freelist's list.
    const std::string longKey = "-" + std::string(3000, 'k');
    store.SetString(longKey, "v");
    ASSERT_TRUE(store.Flush());
    // Deleted by a library that leaves the freed pages as they were; then a new game, and the header's magic spoilt.
    RunSql("PRAGMA secure_delete = OFF; DELETE FROM store; INSERT INTO store VALUES ('new', 'n');");
    std::string damaged = *ReadFile(file);
    damaged[0] = 's';
    WriteFileDurably(file, damaged);

    logLines.clear();
    const auto& mended = Reopen();
    ASSERT_TRUE(mended.MovedAside());
    ASSERT_TRUE(mended.HasKey(longKey));
    const auto line = std::ranges::find_if(
        logLines, [](const std::string& line) { return line.find("older cop") != std::string::npos; });
    ASSERT_NE(line, logLines.end());
    EXPECT_LT(line->size(), 1000) << line->substr(0, 300);
    EXPECT_THAT(*line, ::testing::HasSubstr("-kkk"));
    EXPECT_THAT(*line, ::testing::HasSubstr("restored: -kkkk"));
    EXPECT_THAT(*line, ::testing::HasSubstr("more."));
}

TEST_F(KeyValueStoreTest, AReadThatFailsIsToldAndTheRestOfTheFileIsStillRead) {
    auto& store = Reopen();
    for (int key = 0; key < 3000; ++key) store.SetString(fmt::format("{:04}", key), std::string(100, 'v'));
    ASSERT_TRUE(store.Flush());
    const std::string damaged = std::string(4096, '\0') + ReadFile(file)->substr(4096);
    WriteFileDurably(file, damaged);

    // A disk that cannot give the bytes of the third 64 KiB.
    static constexpr off_t kBad = 2 << 16;
    storeFileRead = [](int descriptor, void* buffer, std::size_t length, off_t offset) -> ssize_t {
        if (offset >= kBad + (1 << 16) || offset + static_cast<off_t>(length) <= kBad) {
            return pread(descriptor, buffer, length, offset);
        }
        if (offset < kBad) return pread(descriptor, buffer, static_cast<std::size_t>(kBad - offset), offset);
        errno = EIO;
        return -1;
    };
    logLines.clear();
    const auto& mended = Reopen();
    storeFileRead = pread;
    ASSERT_TRUE(mended.MovedAside());
    EXPECT_EQ(ReadFile(*mended.MovedAside()), damaged);
    EXPECT_FALSE(mended.MovedAsideReadInFull());
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("could not be read in full")));
    EXPECT_LT(mended.Keys().size(), 3000);
    EXPECT_TRUE(mended.HasKey("0000"));
    EXPECT_TRUE(mended.HasKey("2999"));

    auto& afterAKill = Reopen();  // Until the player has been told.
    EXPECT_FALSE(afterAKill.MovedAsideReadInFull());
    afterAKill.ForgetMovedAside();
    EXPECT_TRUE(afterAKill.MovedAsideReadInFull());
    EXPECT_FALSE(Reopen().MovedAside());
}

TEST_F(KeyValueStoreTest, AnotherProgramsFileOfManyRowsIsSetAsideAtOnce) {
    // Each of its rows is one that a read of the store could ask for, though the store has no table to find it in.
    RunSql(
        "CREATE TABLE other (a); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000)"
        "INSERT INTO other SELECT i FROM n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Reopen().MovedAside());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(KeyValueStoreTest, ATableOfAnotherShapeIsSetAsideAndTheSavesThatFollowSucceed) {
    const struct {
        const char* shape;
        const char* sql;
        bool keepsRows;
    } cases[] = {
        {"three columns", "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, kind)", false},
        {"no primary key", "CREATE TABLE store (key TEXT, value)", true},
        {"a view", "CREATE TABLE data (key TEXT, value); CREATE VIEW store AS SELECT * FROM data", false},
    };
    for (const auto& [shape, sql, keepsRows] : cases) {
        SCOPED_TRACE(shape);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        RunSql(sql);
        RunSql(std::string_view(shape) == "three columns" ? "INSERT INTO store VALUES ('old', 'row', 1)"
               : std::string_view(shape) == "a view"      ? "INSERT INTO data VALUES ('old', 'row')"
                                                          : "INSERT INTO store VALUES ('old', 'row')");
        const std::string bytes = *ReadFile(file);

        auto& store = Reopen();
        ASSERT_TRUE(store.MovedAside());
        EXPECT_EQ(ReadFile(*store.MovedAside()), bytes);
        EXPECT_EQ(store.HasKey("old"), keepsRows);
        store.SetString("new", "saved");
        EXPECT_TRUE(store.Flush());
        store.ForgetMovedAside();
        EXPECT_EQ(Reopen().GetString("new"), "saved");
        EXPECT_FALSE(Reopen().MovedAside());
    }
}

TEST_F(KeyValueStoreTest, AFileThatGrewInAWriteCutOffByACrashIsRolledBackNotSetAside) {
    auto& store = Reopen();
    store.SetString("kept", "1");
    ASSERT_TRUE(store.Flush());
    const auto before = std::filesystem::file_size(file);

    // What the disk holds when the game dies in the middle of a large save: pages beyond the end that the header
    // knows, and the journal that undoes them.
    test::TemporaryFolder crashed;
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection,
                 "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                 "i < 200) INSERT INTO store SELECT 'row' || i, zeroblob(10000) FROM n",
                 nullptr, nullptr, nullptr);
    std::filesystem::copy(folder.Path(), crashed.Path(), std::filesystem::copy_options::recursive);
    sqlite3_close(connection);
    ASSERT_GT(std::filesystem::file_size(crashed.Path() / "store.db"), before);
    ASSERT_TRUE(std::filesystem::exists(crashed.Path() / "store.db-journal"));

    KeyValueStore next;
    next.Open(crashed.Path());
    EXPECT_FALSE(next.MovedAside());
    EXPECT_EQ(next.GetString("kept"), "1");
    EXPECT_FALSE(next.HasKey("row1"));
    EXPECT_EQ(std::filesystem::file_size(crashed.Path() / "store.db"), before);
}

TEST_F(KeyValueStoreTest, ADamagedFileThatCannotBeMendedOnAFullDiskStaysAsItWas) {
    auto& store = Reopen();
    for (int key = 0; key < 8; ++key) store.SetString(std::to_string(key), std::string(8000, 'x'));
    ASSERT_TRUE(store.Flush());
    const std::string damaged = ReadFile(file)->substr(0, 40000);
    WriteFileDurably(file, damaged);

    // Writes stop at 16 KiB, as on a disk that is nearly full.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{16384, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    try {
        Reopen();
        ADD_FAILURE() << "The store opened.";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    ::testing::HasSubstr(file.string() + " is damaged, and no mended copy of it could be written"));
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_THAT(ListFiles(folder.Path()), ::testing::ElementsAre("store.db"));
    EXPECT_EQ(ReadFile(file), damaged);

    EXPECT_TRUE(Reopen().MovedAside());  // With room again.
}

TEST_F(KeyValueStoreTest, ABusyFileIsNotMistakenForABrokenOne) {
    Reopen();
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THROW(Reopen(), Error);
    sqlite3_close(other);
    EXPECT_THAT(ListFiles(folder.Path()), ::testing::ElementsAre("store.db"));
}

TEST_F(KeyValueStoreTest, AKillWhileAFileWithADamagedJournalIsMendedLosesNeitherOfThem) {
    const DamagedPair pair = MakeDamagedPair();
    const auto& [saved, sound, cut, journal] = pair;
    const test::StoreFile::Rows rowsSaved(saved.begin(), saved.end());
    ASSERT_NE(cut.store, sound);
    ASSERT_FALSE(test::StoreJournal(cut.journal).Records().empty());
    // Every record is whole, so that the two files together still hold the whole save.
    const std::string combined = test::StoreJournal(journal).Combined(cut.store);
    ASSERT_TRUE(test::StoreFile(sound).Read(combined) == rowsSaved);

    const auto journalOf = [](const std::filesystem::path& path) { return JournalOf(path); };
    const auto lay = [&] { Lay(pair); };
    // What the next start finds. Closed again at once, as no open store may cross a fork.
    const auto expectMended = [&] {
        KeyValueStore mended;
        mended.Open(folder.Path());
        std::map<std::string, std::string> rows;
        for (const auto& key : mended.Keys()) rows[key] = mended.GetString(key);
        EXPECT_TRUE(rows == saved) << rows.size() << " rows";
        ASSERT_TRUE(mended.MovedAside());
        EXPECT_TRUE(test::Holds(*mended.MovedAside(), cut.store));
        EXPECT_TRUE(test::Holds(journalOf(*mended.MovedAside()), journal));
        EXPECT_FALSE(std::filesystem::exists(journalOf(file)));
    };
    // The shortest of a few, so that most kills land inside the mend.
    auto mend = std::chrono::microseconds::max();
    for (int time = 0; time < 3 && !HasFailure(); ++time) {
        lay();
        const auto start = std::chrono::steady_clock::now();
        KeyValueStore().Open(folder.Path());
        mend = std::min(
            mend, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
        expectMended();
    }
    ASSERT_FALSE(HasFailure());

    // Kills anywhere in the mend, and now and then just after it. The time that they are drawn from grows whenever a
    // kill comes first and shrinks whenever the mend ends first, so that they reach its last steps however quick the
    // mends of the child are, which wait for the disk.
    Random random(11);
    auto within = mend;
    int killed = 0;
    int round = 0;
    constexpr int kRounds = 40;
    constexpr int kKills = kRounds / 4;
    for (; (round < kRounds || killed < kKills) && round < 10 * kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        lay();
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ends[0]);
            if (write(ends[1], "m", 1) != 1) _exit(1);
            KeyValueStore store;
            store.Open(folder.Path());
            _exit(0);
        }
        close(ends[1]);
        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        close(ends[0]);
        usleep(random.Range(0, static_cast<int>(within.count() * 11 / 10) + 1));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            ++killed;
            within = within * 5 / 4;
        } else {
            within = within * 3 / 4;
        }

        // The files as found in their place, or the mended store with both of them kept aside and named.
        if (const auto asFound = test::Holds(file, cut.store)) {
            EXPECT_TRUE(test::Holds(journalOf(file), journal));
        } else {
            const auto name = ReadFile(folder.Path() / "store-damaged.txt");
            ASSERT_TRUE(name) << "No notice names the files as found, and " << asFound.message() << ", among "
                              << ::testing::PrintToString(ListFiles(folder.Path()));
            EXPECT_TRUE(test::Holds(folder.Path() / *name, cut.store));
            EXPECT_TRUE(test::Holds(journalOf(folder.Path() / *name), journal));
            const std::string now = ReadFile(file).value_or("");
            EXPECT_TRUE(test::StoreFile(now).Read(now) == rowsSaved) << "The mended store";
        }
        expectMended();
    }
    RecordProperty("mend", fmt::format("one mend took {} us; {} of {} rounds killed it, the last within {} us",
                                       mend.count(), killed, round, within.count()));
    EXPECT_GE(killed, kKills) << "The kills came after the mend.";
}

TEST_F(KeyValueStoreTest, TheKeptJournalThatAKillLeftBesideTheMendedStoreIsNotWrittenBackOverIt) {
    const DamagedPair pair = MakeDamagedPair();
    Lay(pair);
    const auto kept = Reopen().MovedAside();
    ASSERT_TRUE(kept);
    // As a kill leaves the folder just after the mended store has taken the damaged one's place.
    std::filesystem::create_hard_link(JournalOf(*kept), JournalOf(file));

    const auto& next = Reopen();
    EXPECT_EQ(next.MovedAside(), kept);
    std::map<std::string, std::string> rows;
    for (const auto& key : next.Keys()) rows[key] = next.GetString(key);
    EXPECT_TRUE(rows == pair.saved) << rows.size() << " rows";
    EXPECT_THAT(ListFiles(folder.Path()), ::testing::ElementsAre("store-damaged.txt", "store-unreadable-1.db",
                                                                 "store-unreadable-1.db-journal", "store.db"));
    EXPECT_TRUE(test::Holds(JournalOf(*kept), pair.journal));
}

TEST_F(KeyValueStoreTest, AJournalThatLiesWithinWhatItsRecordsAndTheFileShowIsNotWrittenBack) {
    DamagedPair pair = MakeDamagedPair();
    const test::StoreJournal found(pair.cut.journal);
    const std::size_t pageSize = found.PageSize();
    const auto& first = found.Headers().front();
    std::uint32_t highest = 0;
    for (const auto& record : found.Records()) highest = std::max(highest, record.page);
    const auto filePages = static_cast<std::uint32_t>(pair.cut.store.size() / pageSize);
    ASSERT_LT(highest, first.pagesBefore);
    ASSERT_GT(filePages, first.pagesBefore);
    // A first header's count of records cut so that the next sector boundary falls on zeros inside a record's image.
    std::optional<std::uint32_t> shortCount;
    for (std::uint32_t count = first.records - 1; count > 0 && !shortCount; --count) {
        const std::size_t end = first.sectorSize + std::size_t{count} * (pageSize + 8);
        const std::size_t next = (end + first.sectorSize - 1) / first.sectorSize * first.sectorSize;
        if (pair.cut.journal.compare(next, 8, std::string(8, '\0')) == 0) shortCount = count;
    }
    ASSERT_TRUE(shortCount);
    // As a kill just after a sync leaves it, before the save begins a further header, which would hold the count of
    // pages too: only the store's own first page, as the journal holds it, tells the count.
    const auto& lastHeader = found.Headers().back();
    const std::size_t synced = lastHeader.at + lastHeader.sectorSize + std::size_t{lastHeader.records} * (pageSize + 8);
    const std::string ended = pair.cut.journal.substr(0, synced);
    pair.journal = ended;
    Lay(pair);
    EXPECT_FALSE(Reopen().MovedAside()) << "The journal as a kill after a sync leaves it";

    const auto& last = found.Records().back();
    const struct {
        const char* name;
        std::string journal;
    } journals[] = {
        {"the count of pages before the save, the highest page that a record holds",
         test::StoreJournal::WithNumber(ended, test::StoreJournal::kPagesBeforeAt, highest)},
        {"the count of pages before the save, the file's pages",
         test::StoreJournal::WithNumber(ended, test::StoreJournal::kPagesBeforeAt, filePages)},
        {"the first header's count of records, cut",
         test::StoreJournal::WithNumber(pair.cut.journal, test::StoreJournal::kRecordCountAt, *shortCount)},
        {"the last record's page, that of the first record",
         test::StoreJournal::WithNumber(pair.cut.journal, last.at, found.Records().front().page)},
    };
    for (const auto& [name, journal] : journals) {
        SCOPED_TRACE(name);
        pair.journal = journal;
        Lay(pair);
        const auto& opened = Reopen();
        ASSERT_TRUE(opened.MovedAside());
        EXPECT_TRUE(test::Holds(*opened.MovedAside(), pair.cut.store));
        EXPECT_TRUE(test::Holds(JournalOf(*opened.MovedAside()), journal));
    }
}

/// The library's own file system layer, but that copies the store and its journal into `copyTo` just before it deletes
/// the journal: the two as a kill leaves them between a commit's last sync of its journal and the journal's removal.
struct BeforeTheJournalGoes {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs layer{};
    static inline std::filesystem::path copyTo;

    static constexpr const char* kName = "before-the-journal-goes";

    static void Register() {
        if (base != nullptr) return;
        base = sqlite3_vfs_find(nullptr);
        layer = *base;
        layer.zName = kName;
        layer.pNext = nullptr;
        layer.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
            return base->xOpen(base, name, file, flags, out);
        };
        layer.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
            const std::filesystem::path journal = name;
            if (!copyTo.empty() && journal.filename() == "store.db-journal") {
                std::error_code failed;  // Seen by the test, as the copies are missing.
                std::filesystem::copy_file(journal.parent_path() / "store.db", copyTo / "store.db", failed);
                std::filesystem::copy_file(journal, copyTo / journal.filename(), failed);
            }
            return base->xDelete(base, name, syncFolder);
        };
        sqlite3_vfs_register(&layer, 0);
    }
};

TEST_F(KeyValueStoreTest, AJournalWrittenOverTheLongerOneThatAnEarlierKillLeftIsWrittenBack) {
    auto& store = Reopen();
    for (int key = 0; key < 600; ++key) store.SetString(fmt::format("{:04}", key), std::string(1000, 'a'));
    ASSERT_TRUE(store.Flush());
    const std::string sound = *ReadFile(file);

    // A large save, cut off before the library first synced its journal: the journal holds its records, under a header
    // that still begins with zeros, and the file is untouched. The library leaves such a journal where it is.
    std::string early;
    {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_exec(connection,
                     "PRAGMA synchronous = EXTRA; PRAGMA secure_delete = ON; BEGIN IMMEDIATE; "
                     "UPDATE store SET value = replace(value, 'a', 'b')",
                     nullptr, nullptr, nullptr);
        early = *ReadFile(JournalOf(file));
        sqlite3_close(connection);
    }
    ASSERT_EQ(early.front(), '\0');
    ASSERT_EQ(ReadFile(file), sound);
    WriteFileDurably(JournalOf(file), early);
    auto& next = Reopen();
    ASSERT_FALSE(next.MovedAside());
    ASSERT_TRUE(std::filesystem::exists(JournalOf(file)));

    // The next save is small. Its journal is written over the longer one from the start, and the bytes past its end
    // stay: the library reads no further header there, as none begins with the magic.
    test::TemporaryFolder crashed;
    BeforeTheJournalGoes::Register();
    BeforeTheJournalGoes::copyTo = crashed.Path();
    {
        sqlite3* connection = nullptr;
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, BeforeTheJournalGoes::kName);
        EXPECT_EQ(sqlite3_exec(connection,
                               "PRAGMA synchronous = EXTRA; PRAGMA secure_delete = ON; BEGIN IMMEDIATE; "
                               "REPLACE INTO store VALUES ('0000', 'changed'); COMMIT",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
    }
    BeforeTheJournalGoes::copyTo.clear();
    ASSERT_GT(std::filesystem::file_size(crashed.Path() / "store.db-journal"), 100000U);

    KeyValueStore afterKill;
    afterKill.Open(crashed.Path());
    EXPECT_FALSE(afterKill.MovedAside());
    EXPECT_EQ(afterKill.Keys().size(), 600U);
    EXPECT_EQ(afterKill.GetString("0000"), std::string(1000, 'a'));
    EXPECT_THAT(ListFiles(crashed.Path()), ::testing::ElementsAre("store.db"));
}

TEST_F(KeyValueStoreTest, AKillBetweenAnyTwoStepsOfMovingADamagedStoreAsideKeepsBothFilesAndTheRows) {
    const DamagedPair pair = MakeDamagedPair();
    Lay(pair);
    const std::string mended = [&] {
        const auto& opened = Reopen();
        EXPECT_TRUE(opened.MovedAside());
        return *ReadFile(file);
    }();
    const std::string notice = "store-unreadable-1.db";
    // What each step leaves, with a second link to the journal or, where the file system has none, a copy; and then
    // the store renamed, where it has none for the store either.
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        bool linkTheJournal;
    } kills[] = {
        {"after the journal's second link",
         {{"store-damaged.txt", notice},
          {"store.db", pair.cut.store},
          {"store.db-journal", pair.journal},
          {"store.db-rebuilt", mended}},
         true},
        {"after the journal's copy",
         {{"store-damaged.txt", notice},
          {"store.db", pair.cut.store},
          {"store.db-journal", pair.journal},
          {"store-unreadable-1.db-journal", pair.journal},
          {"store.db-rebuilt", mended}},
         false},
        {"after the store's rename",
         {{"store-damaged.txt", notice},
          {"store-unreadable-1.db", pair.cut.store},
          {"store.db-journal", pair.journal},
          {"store-unreadable-1.db-journal", pair.journal},
          {"store.db-rebuilt", mended}},
         false},
    };
    for (const auto& [name, files, linkTheJournal] : kills) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder.Path());
        for (const auto& [fileName, bytes] : files) WriteFileDurably(folder.Path() / fileName, bytes);
        if (linkTheJournal) {
            std::filesystem::create_hard_link(JournalOf(file), folder.Path() / "store-unreadable-1.db-journal");
        }
        const auto& next = Reopen();
        std::map<std::string, std::string> rows;
        for (const auto& key : next.Keys()) rows[key] = next.GetString(key);
        EXPECT_TRUE(rows == pair.saved) << rows.size() << " rows";
        ASSERT_TRUE(next.MovedAside());
        EXPECT_TRUE(test::Holds(*next.MovedAside(), pair.cut.store));
        EXPECT_TRUE(test::Holds(JournalOf(*next.MovedAside()), pair.journal));
    }
}

TEST_F(KeyValueStoreTest, AJournalThatEndsInTheNameOfAnotherFileNeitherDeletesItNorLosesTheSave) {
    DamagedPair pair = MakeDamagedPair();
    test::TemporaryFolder elsewhere;
    const std::filesystem::path other = elsewhere.Path() / "other.txt";
    // The library reads such a name at a journal's end as that of the journal of a save across several files: it
    // writes the journal back only while that file is there, and then deletes it.
    const auto endingIn = [&](const std::string& name) {
        std::uint32_t sum = 0;
        for (const char byte : name) sum += static_cast<unsigned char>(byte);
        const std::string number(4, '\0');
        return pair.cut.journal + test::StoreJournal::WithNumber(number, 0, 0x40000000 / 4096 + 1) + name +
               test::StoreJournal::WithNumber(number, 0, static_cast<std::uint32_t>(name.size())) +
               test::StoreJournal::WithNumber(number, 0, sum) +
               std::string(test::StoreJournal::kMagic.begin(), test::StoreJournal::kMagic.end());
    };
    for (const bool there : {true, false}) {
        SCOPED_TRACE(there ? "a file that is there" : "a file that is not there");
        std::filesystem::remove(other);
        if (there) WriteFileDurably(other, "the player's");
        pair.journal = endingIn(other.string());
        Lay(pair);
        const auto& next = Reopen();
        std::map<std::string, std::string> rows;
        for (const auto& key : next.Keys()) rows[key] = next.GetString(key);
        EXPECT_TRUE(rows == pair.saved) << rows.size() << " rows";
        EXPECT_EQ(std::filesystem::exists(other), there);
    }
}

}  // namespace
}  // namespace engine
