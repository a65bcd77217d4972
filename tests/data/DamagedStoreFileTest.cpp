#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <ranges>

#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TimeDataProxy.h"
#include "engine/platform/Files.h"
#include "support/DataTest.h"
#include "support/LateGame.h"
#include "support/StoreFile.h"
#include "support/StoreJournal.h"

namespace test {
namespace {

/// The keys that one has and the other lacks, or that they hold differently.
std::vector<std::string> Differences(const StoreFile::Rows& kept, const StoreFile::Rows& expected) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : kept) {
        if (!expected.contains(key)) keys.push_back("kept only: " + key);
    }
    for (const auto& [key, value] : expected) {
        if (const auto found = kept.find(key); found == kept.end() || found->second != value) keys.push_back(key);
    }
    return keys;
}

/// The rows as the store gives them.
StoreFile::Rows RowsOf(const engine::KeyValueStore& store) {
    StoreFile::Rows rows;
    for (const auto& key : store.Keys()) {
        rows[key] = store.HoldsInt(key) ? StoreFile::Value(std::int64_t{store.GetInt(key)})
                                        : StoreFile::Value(store.GetString(key));
    }
    return rows;
}

class DamagedStoreFileTest : public DataTest {
protected:
    /// A late game saved into a real store four times, as a long game would be, with `extraRows` rows beside it
    /// from the first save on: the file after the first save is `earlier`, and at the end `whole`. `overDeleted` has
    /// the player delete it all then and save a new game, through a library that keeps deleted rows on freed pages:
    /// the new game's rows begin again at rowid 1, below the deleted copies.
    void SaveLateGame(int extraRows, bool overDeleted) {
        MakeLateGame();
        engine::KeyValueStore store;
        store.Open(folder.Path());
        for (int save = 0; save < 4; ++save) {
            data::TimeDataProxy::Inst().ChangeTime(data::TimeDataProxy::Inst().GameTime() + 1);
            data::ItemDataProxy::Inst().AddItem(tables::ItemID::COIN, 1);
            for (const auto& [key, text] : Save()) store.SetString(key, text);
            if (save == 0) {
                for (int row = 0; row < extraRows; ++row) {
                    const auto key = fmt::format("Extra{:05}", row);
                    if (row % 7 == 0) {
                        store.SetInt(key, row * 1009 - 60000);
                    } else {
                        store.SetString(key, std::string(100 + row % 150, static_cast<char>('a' + row % 26)));
                    }
                }
                // Deleted at the end, so that the freelist has pages.
                store.SetString("Scratch", std::string(40000, 's'));
            }
            ASSERT_TRUE(store.Flush());
            if (save == 0) earlier = *engine::ReadFile(file);
        }
        store.DeleteKey("Scratch");
        ASSERT_TRUE(store.Flush());
        if (overDeleted) {
            // As the game deletes and writes, one key at a time, each time in a transaction of its own.
            sqlite3* connection = nullptr;
            sqlite3_open(file.c_str(), &connection);
            sqlite3_exec(connection, "PRAGMA secure_delete = OFF", nullptr, nullptr, nullptr);
            const auto write = [&](const char* sql, const Documents& rows) {
                sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr);
                for (const auto& [key, text] : rows) {
                    sqlite3_stmt* statement = nullptr;
                    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
                    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
                    sqlite3_bind_text(statement, 2, text.c_str(), -1, SQLITE_STATIC);
                    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
                    sqlite3_finalize(statement);
                }
                EXPECT_EQ(sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            };
            Documents all;
            for (const auto& key : store.Keys()) all[key];
            write("DELETE FROM store WHERE key = ?1 AND ?2 IS NOT NULL", all);
            write("REPLACE INTO store VALUES (?, ?)", newGame);
            sqlite3_close(connection);
        }
        whole = *engine::ReadFile(file);
    }

    struct Damage {
        std::string name;
        std::string bytes;
        std::string sound;  ///< The file that was damaged, as it was before.
        /// How many rows of the sound file it costs every reader, where that is known.
        std::optional<std::size_t> lost;
        bool restoresTheFirstDate = false;
        /// Neither the table's tree nor the freelist can be found, so that only the later row tells copies apart.
        bool headerLost = false;
    };

    /// Each damage to the file, made where it hits the store's own pages.
    [[nodiscard]] std::vector<Damage> Damages(bool overDeleted) const {
        const StoreFile sound(whole);
        const std::size_t pageSize = sound.PageSize();
        const auto zeroed = [&](const std::string& bytes, std::uint32_t page) {
            return std::string(bytes).replace((page - 1) * pageSize, pageSize, pageSize, '\0');
        };
        const auto overwritten = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
            std::string damaged = whole;
            for (const std::uint8_t byte : bytes) damaged[at++] = static_cast<char>(byte);
            return damaged;
        };
        const auto number = [&](std::size_t at) {
            return static_cast<std::uint8_t>(whole[at]) << 8 | static_cast<std::uint8_t>(whole[at + 1]);
        };
        // The leaf of the table with the most cells.
        std::size_t leaf = 0;
        for (const std::uint32_t page : sound.TableLeaves()) {
            if (leaf == 0 || number((page - 1) * pageSize + 3) > number(leaf + 3)) leaf = (page - 1) * pageSize;
        }
        const std::size_t cells = number(leaf + 3);
        std::vector<Damage> damages{
            {"page 1", zeroed(whole, 1), whole, 0, false, true},
            {"the root", zeroed(whole, sound.Root()), whole, 0},
            {"a letter of the table's name in the schema", overwritten(whole.find("tablestorestore", 100) + 5, {'q'}),
             whole, 0},
            {"page 1's cell count", overwritten(103, {0, 0}), whole, 0},
            {"the page size in the header, 16384", overwritten(16, {0x40, 0}), whole, 0},
            {"the page size in the header, 512", overwritten(16, {0x02, 0}), whole, 0},
            {"the page size in the header, 65536", overwritten(16, {0, 1}), whole, 0},
            {"the reserved bytes in the header, 1", overwritten(20, {1}), whole, 0},
            {"the reserved bytes in the header, 2", overwritten(20, {2}), whole, 0},
            {"a leaf's cell content below its pointers", overwritten(leaf + 5, {0, 8}), whole, 0},
            {"a leaf's cell count raised by 256",
             overwritten(leaf + 3, {static_cast<std::uint8_t>((cells >> 8) + 1), static_cast<std::uint8_t>(cells)}),
             whole, 0},
            {"a byte of the header's magic string", overwritten(0, {'s'}), whole, 0},
        };
        // Only the header is wrong: the leaf's rows are on the table's tree, and no older copies.
        const std::size_t leafPage = leaf / pageSize + 1;
        damages.push_back(
            {"the freelist's first trunk in the header, a leaf of the table",
             overwritten(32,
                         {static_cast<std::uint8_t>(leafPage >> 24), static_cast<std::uint8_t>(leafPage >> 16 & 0xFF),
                          static_cast<std::uint8_t>(leafPage >> 8 & 0xFF), static_cast<std::uint8_t>(leafPage & 0xFF)}),
             whole, 0});
        if (const std::size_t trunk = number(32) << 16 | number(34); trunk != 0) {
            damages.push_back({"the first trunk of the freelist", zeroed(whole, trunk), whole, 0});
        }
        // The freed leaf that holds the most documents of the deleted game, as the index's root.
        std::map<std::uint32_t, int> documentsOnFreedLeaves;
        for (const auto& cell : sound.Cells(whole)) {
            if (sound.Freed().contains(cell.page) && cell.whole && !cell.values.empty() &&
                std::ranges::any_of(kDocumentKeys, [&](const char* key) {
                    return cell.values[0] == StoreFile::Value(std::string(key));
                })) {
                ++documentsOnFreedLeaves[cell.page];
            }
        }
        if (const auto most =
                std::ranges::max_element(documentsOnFreedLeaves, {}, &std::pair<const std::uint32_t, int>::second);
            most != documentsOnFreedLeaves.end()) {
            std::string copied = whole;
            copied.replace((sound.Root("index") - 1) * pageSize, pageSize, whole, (most->first - 1) * pageSize,
                           pageSize);
            damages.push_back({"a freed leaf over the index's root", copied, whole, 0});
        }
        for (const std::uint32_t interior : sound.PagesOfKind(5)) {
            if (interior != sound.Root()) {
                damages.push_back({"an interior page", zeroed(whole, interior), whole, 0});
                break;
            }
        }

        // The longest chain of overflow pages loops back to its start from its last page but one.
        std::vector<std::uint32_t> chain;
        for (const auto& cell : sound.Cells(whole)) {
            if (!sound.Freed().contains(cell.page) && cell.overflow.size() > chain.size()) chain = cell.overflow;
        }
        if (chain.size() >= 2) {  // A new game's documents are short.
            std::string looped = whole;
            const std::uint32_t start = chain.front();
            looped.replace((chain[chain.size() - 2] - 1) * pageSize, 4,
                           std::string{static_cast<char>(start >> 24), static_cast<char>(start >> 16 & 0xFF),
                                       static_cast<char>(start >> 8 & 0xFF), static_cast<char>(start & 0xFF)});
            damages.push_back({"an overflow page", looped, whole, 1});
        }
        // A later row of the table names the end of an earlier row's chain as its own, too short for it: it may not
        // spend the pages that the earlier row needs.
        std::vector<StoreFile::Cell> longRows;
        for (auto& cell : sound.Cells(whole)) {
            if (sound.TableLeaves().contains(cell.page) && cell.whole && !cell.overflow.empty()) {
                longRows.push_back(std::move(cell));
            }
        }
        for (const auto& later : longRows) {
            const auto earlier =
                std::ranges::find_if(longRows, [&](const StoreFile::Cell& cell) { return cell.rowid < later.rowid; });
            if (later.overflow.size() < 2 || earlier == longRows.end()) continue;
            const std::size_t end =
                earlier->overflow.size() - std::min(earlier->overflow.size(), later.overflow.size() - 1);
            const std::uint32_t first = earlier->overflow[end];
            std::string borrowed = whole;
            borrowed.replace(later.firstOverflowAt, 4,
                             std::string{static_cast<char>(first >> 24), static_cast<char>(first >> 16 & 0xFF),
                                         static_cast<char>(first >> 8 & 0xFF), static_cast<char>(first & 0xFF)});
            damages.push_back({"a later row's chain that ends an earlier row's", borrowed, whole, std::nullopt});
            break;
        }
        damages.push_back({"a cut inside the last page", whole.substr(0, whole.size() - 1), whole, std::nullopt});
        const std::uint32_t lastLeaf = sound.PagesOfKind(13).back();
        damages.push_back({"a cut through the last leaf", whole.substr(0, (lastLeaf - 1) * pageSize + pageSize / 2),
                           whole, std::nullopt});

        if (overDeleted) return damages;
        // A page of the freelist holds the leaf that had the first save's date, as the library leaves freed pages.
        const auto leafOf = [&](const std::string& bytes, const std::string& key) {
            const StoreFile reader(bytes);
            std::pair<std::int64_t, std::uint32_t> newest{};
            for (const auto& cell : reader.Cells(bytes)) {
                if (cell.whole && !reader.Freed().contains(cell.page) && !cell.values.empty() &&
                    cell.values[0] == StoreFile::Value(key)) {
                    newest = std::max(newest, {cell.rowid, cell.page});
                }
            }
            return newest.second;
        };
        const std::uint32_t older = leafOf(earlier, "TimeFile");
        std::string planted = whole;
        planted.replace((*sound.FreedLeaves().rbegin() - 1) * pageSize, pageSize, earlier, (older - 1) * pageSize,
                        pageSize);
        damages.push_back({"an older copy on a freed page, and page 1", zeroed(planted, 1), planted, 0, false, true});
        damages.push_back({"an older copy on a freed page, and the newer copy's leaf",
                           zeroed(planted, leafOf(whole, "TimeFile")), planted, std::nullopt, true});
        return damages;
    }

    const std::filesystem::path file = folder.Path() / "store.db";
    /// A new player's documents, as a new game saves them.
    Documents newGame;
    std::string earlier;
    std::string whole;
};

TEST_F(DamagedStoreFileTest, KeepsEveryRowThatIsWholeOnItsLeafPage) {
    newGame = Save();
    int shown = 0;
    for (const auto& [extraRows, overDeleted] : {std::pair{0, false}, {20000, false}, {0, true}, {20000, true}}) {
        const std::string store = fmt::format("{} extra rows{}", extraRows, overDeleted ? ", over a deleted game" : "");
        SCOPED_TRACE(store);
        std::filesystem::remove_all(folder.Path());
        SaveLateGame(extraRows, overDeleted);
        const auto wholeRows = StoreFile(whole).Read(whole);
        for (const auto& [name, bytes, sound, lost, restoresTheFirstDate, headerLost] : Damages(overDeleted)) {
            SCOPED_TRACE(name);
            std::filesystem::remove_all(folder.Path());
            engine::WriteFileDurably(file, bytes);
            logLines.clear();
            engine::KeyValueStore mended;
            mended.Open(folder.Path());
            if (!mended.MovedAside()) {
                ADD_FAILURE() << "Taken for a sound file.";
                continue;
            }
            EXPECT_EQ(engine::ReadFile(*mended.MovedAside()), bytes);

            const StoreFile reader(sound);
            const auto expected = headerLost ? reader.Read(bytes, {}, {}) : reader.Read(bytes);
            const auto rows = sound == whole ? wholeRows : reader.Read(sound);
            const std::string now = *engine::ReadFile(file);
            const auto kept = StoreFile(now).Read(now);
            EXPECT_THAT(Differences(kept, expected), ::testing::IsEmpty());
            for (const auto& [key, value] : expected) {
                if (const auto* text = std::get_if<std::string>(&value)) {
                    EXPECT_TRUE(mended.GetString(key) == *text) << key;
                } else {
                    EXPECT_EQ(mended.GetInt(key), std::get<std::int64_t>(value)) << key;
                }
            }
            std::size_t missing = 0;
            for (const auto& [key, value] : rows) missing += expected.contains(key) ? 0 : 1;
            if (lost) {
                EXPECT_EQ(missing, *lost);
            }
            // Over a deleted game, which of its copies each document came back as.
            const auto asInTheTable = std::ranges::count_if(kDocumentKeys, [&](const char* key) {
                return kept.contains(key) && kept.at(key) == wholeRows.at(key);
            });
            RecordProperty(fmt::format("case{}", ++shown),
                           fmt::format("{}, {} rows; {}: {} kept, the reader finds {}; {} of {} documents as the "
                                       "table holds them",
                                       store, rows.size(), name, kept.size(), expected.size(), asInTheTable,
                                       std::size(kDocumentKeys)));

            // Only there, and the player's date is that of the first save; the log says so once, however many keys
            // were restored. Over a deleted game, where the new game's rows are lost, the deleted game's come back.
            const auto older = std::ranges::count_if(
                logLines, [](const std::string& line) { return line.find("older cop") != std::string::npos; });
            EXPECT_LE(older, 1);
            if (!overDeleted) {
                const bool restored = expected.contains("TimeFile") && expected.at("TimeFile") != rows.at("TimeFile");
                EXPECT_EQ(restored, restoresTheFirstDate);
                EXPECT_EQ(older, restored ? 1 : 0);
            }
        }
    }
}

TEST_F(DamagedStoreFileTest, AJournalThatIsNotSoundIsKeptWithTheFileAndTheirRowsAreMended) {
    int shown = 0;
    for (const int extraRows : {0, 20000}) {
        const std::string store = fmt::format("{} extra rows", extraRows);
        SCOPED_TRACE(store);
        std::filesystem::remove_all(folder.Path());
        SaveLateGame(extraRows, false);
        // The next save, cut off by a crash once the library has put some of its pages into the file.
        data::TimeDataProxy::Inst().ChangeTime(data::TimeDataProxy::Inst().GameTime() + 1);
        data::ItemDataProxy::Inst().AddItem(tables::ItemID::COIN, 1);
        const CutOffSave found = CutOffSaveOf(file, Save());
        const StoreJournal journal(found.journal);
        ASSERT_NE(found.store, whole);
        ASSERT_FALSE(journal.Records().empty());
        ASSERT_TRUE(std::ranges::all_of(journal.Records(), &StoreJournal::Record::whole));

        const StoreFile sound(whole);
        const auto lastSave = sound.Read(whole);
        const std::size_t pageSize = sound.PageSize();
        const StoreJournal::Record& first = journal.Records().front();
        // A byte that the checksum covers, in the image of the table's last leaf that the journal holds: a rollback
        // that stops there has put back the pages before it.
        const auto leaf = std::ranges::find_if(
            journal.Records() | std::views::reverse,
            [&](const StoreJournal::Record& record) { return sound.TableLeaves().contains(record.page); });
        ASSERT_NE(leaf, (journal.Records() | std::views::reverse).end());
        ASSERT_NE(leaf->page, first.page);
        std::string changed = found.journal;
        changed[leaf->at + 4 + pageSize - 200] ^= 0x10;
        const struct {
            const char* name;
            std::string bytes;
            bool sound = false;
            /// Every record is whole: only the header is wrong.
            bool onlyTheHeaderLies = false;
        } journals[] = {
            {"sound", found.journal, true},
            {"the count of pages before the save, 3", StoreJournal::WithNumber(found.journal, 16, 3), false, true},
            {"the count of pages before the save, 2^20", StoreJournal::WithNumber(found.journal, 16, 1 << 20), false,
             true},
            {"cut inside its first page record", found.journal.substr(0, first.at + 4 + pageSize / 2)},
            {"a byte of a leaf's image changed", changed},
        };
        for (const auto& [name, bytes, isSound, onlyTheHeaderLies] : journals) {
            SCOPED_TRACE(name);
            std::filesystem::remove_all(folder.Path());
            engine::WriteFileDurably(file, found.store);
            engine::WriteFileDurably(folder.Path() / "store.db-journal", bytes);
            logLines.clear();
            engine::KeyValueStore opened;
            const auto start = std::chrono::steady_clock::now();
            opened.Open(folder.Path());
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db-journal"));

            const auto expected = isSound ? lastSave : sound.Read(StoreJournal(bytes).Combined(found.store));
            if (onlyTheHeaderLies) {
                EXPECT_THAT(Differences(expected, lastSave), ::testing::IsEmpty()) << "The reader of the journal";
            }
            std::error_code error;
            const auto size = std::filesystem::file_size(file, error);
            ASSERT_LT(size, std::size_t{1} << 28);
            const std::string now = *engine::ReadFile(file);
            const auto kept = StoreFile(now).Read(now);
            EXPECT_THAT(Differences(kept, expected), ::testing::IsEmpty());
            EXPECT_THAT(Differences(RowsOf(opened), expected), ::testing::IsEmpty());
            const auto asSaved = std::ranges::count_if(expected, [&](const auto& row) {
                return lastSave.contains(row.first) && lastSave.at(row.first) == row.second;
            });
            RecordProperty(fmt::format("journal{}", ++shown),
                           fmt::format("{}, the journal {}: {} kept, the reader finds {} ({} as the last save holds "
                                       "them); the start took {} ms",
                                       store, name, kept.size(), expected.size(), asSaved,
                                       std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
            if (isSound) {
                EXPECT_FALSE(opened.MovedAside());
                EXPECT_THAT(logLines, ::testing::Each(::testing::Not(::testing::HasSubstr("damaged"))));
                continue;
            }
            const auto aside = folder.Path() / "store-unreadable-1.db";
            EXPECT_EQ(opened.MovedAside(), aside);
            EXPECT_EQ(engine::ReadFile(folder.Path() / "store-damaged.txt"), "store-unreadable-1.db");
            EXPECT_TRUE(Holds(aside, found.store));
            EXPECT_TRUE(Holds(std::filesystem::path(aside) += "-journal", bytes));
        }
    }
    std::filesystem::remove_all(folder.Path());
}

}  // namespace
}  // namespace test
