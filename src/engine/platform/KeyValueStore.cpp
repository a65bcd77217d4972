#include "engine/platform/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ranges>
#include <tuple>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoreJournal.h"
#include "engine/platform/StoreRows.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "store.db";
constexpr std::string_view kRebuiltSuffix = "-rebuilt";
constexpr std::string_view kNoticeName = "store-damaged.txt";
/// What the notice adds after the name when a read of the damaged file failed.
constexpr std::string_view kReadInPart = "\nnot read in full";
/// How many of the keys restored from older copies the log names.
constexpr std::size_t kKeysNamed = 5;
/// The bytes of each of those keys that it shows.
constexpr std::size_t kKeyShown = 40;
/// The header that every store file begins with.
constexpr std::uintmax_t kHeaderSize = 100;
/// How this game has always made its table. A table of that name made any other way is another program's.
constexpr const char* kTableSql = "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

struct SqliteFailure {
    int code;
    std::string message;

    /// As opposed to a full disk or a busy file, which say nothing about what the file holds.
    [[nodiscard]] bool BlamesTheFile() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    }
};

/// A journal that a crash left, or that a write makes, which the player may not read and write says nothing of what the
/// store holds.
SqliteFailure JournalForbidden(const fs::path& file) {
    return {SQLITE_PERM, fmt::format("the permission to read and write its journal {} is missing",
                                     JournalOf(file).filename().string())};
}

/// Runs `read` as far as a damaged file lets it.
void PastDamage(const auto& read) {
    try {
        read();
    } catch (const SqliteFailure& failure) {
        if (!failure.BlamesTheFile()) throw;
    }
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement_, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Ready to be bound and stepped again, whatever the last step found.
    void Reset() { sqlite3_reset(statement_); }

    /// True while there is a row to read.
    bool Step() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }

    [[nodiscard]] bool IsInt(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }
    [[nodiscard]] int Int(int column) const { return sqlite3_column_int(statement_, column); }
    [[nodiscard]] std::int64_t Int64(int column) const { return sqlite3_column_int64(statement_, column); }
    [[nodiscard]] std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes == nullptr ? std::string() : std::string(bytes, bytes + sqlite3_column_bytes(statement_, column));
    }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        if (const int cause = sqlite3_system_errno(connection_);
            code == SQLITE_CANTOPEN && (cause == EACCES || cause == EPERM)) {
            throw JournalForbidden(sqlite3_db_filename(connection_, "main"));
        }
        throw SqliteFailure{code, sqlite3_errmsg(connection_)};
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

/// A key as the log names it: a damaged file's key may be of any length and hold any bytes, and the line stays one
/// short line.
std::string Shown(std::string_view key) {
    std::string shown;
    for (const char byte : key.substr(0, kKeyShown)) {
        shown += static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F ? '?' : byte;
    }
    // Not through a character of more than one byte.
    while (shown.size() < key.size() && !shown.empty() &&
           (static_cast<unsigned char>(key[shown.size()]) & 0xC0) == 0x80) {
        shown.pop_back();
    }
    return shown.size() < key.size() ? shown + "..." : shown;
}

/// Names the file that a damaged store was moved to, until the player has been told.
fs::path NoticeIn(const fs::path& folder) {
    return folder / kNoticeName;
}

/// The file that the notice in `folder` names, and whether it was read in full; nothing without a notice.
std::optional<std::pair<fs::path, bool>> Notice(const fs::path& folder) {
    auto name = ReadFile(NoticeIn(folder));
    if (!name || name->empty()) return std::nullopt;
    const bool readInFull = !name->ends_with(kReadInPart);
    if (!readInFull) name->resize(name->size() - kReadInPart.size());
    return std::pair{folder / *name, readInFull};
}

/// Finishes what a kill cut off while `MoveAside` put the mended store in place of the damaged one, which is kept.
/// Where the file system has no second links, a kill after the damaged file was renamed leaves no store, and the mended
/// one beside it: it takes its place. A kill after that, and before the damaged one's journal was taken away, leaves
/// that journal beside the mended store, where the library would write it back: it is kept already, so it goes.
void FinishMoveAside(const fs::path& file, const fs::path& kept) {
    std::error_code error;
    if (!fs::exists(kept, error)) return;
    // Written whole: a copy that a kill cut off still has its journal.
    if (const fs::path mended = fs::path(file) += kRebuiltSuffix;
        !fs::exists(file, error) && !error && !fs::exists(JournalOf(mended), error) && !error) {
        fs::rename(mended, file, error);
    }
    const fs::path journal = JournalOf(file);
    if (!fs::exists(file, error) || !fs::exists(journal, error) || fs::equivalent(file, kept, error) || error) return;
    // A second link to it, or where the file system has none, a copy.
    bool isKept = fs::equivalent(journal, JournalOf(kept), error);
    if (!isKept && !error && fs::file_size(journal, error) == fs::file_size(JournalOf(kept), error) && !error) {
        const auto bytes = ReadFile(journal);
        isKept = bytes && bytes == ReadFile(JournalOf(kept));
    }
    if (isKept) fs::remove(journal, error);
}

/// The file as a URI under which the library reads it as found: without locks, and without writing back a journal
/// that a crash left beside it.
std::string AsFound(const fs::path& file) {
    std::string uri = file.is_absolute() ? "file://" : "file:";
    for (const char byte : file.string()) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/-._~").find(byte) != std::string_view::npos;
        uri += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return uri + "?immutable=1";
}

/// Puts `replacement` in the store's place, and keeps the old file under the first name that is free, with its journal
/// if a crash left one.
fs::path MoveAside(const fs::path& file, const fs::path& replacement, bool readInFull) {
    const fs::path journal = JournalOf(file);
    const fs::path target = UnreadableName(file, kJournalSuffix);
    // First, so that no kill can leave the mended store in place unannounced.
    const fs::path notice = NoticeIn(file.parent_path());
    WriteFileDurably(notice, target.filename().string() + std::string(readInFull ? "" : kReadInPart));
    // The journal first, and as a second link or a copy: it stays beside the damaged file until the mended one has
    // taken its place, so that a kill leaves the two as they were, or the mended store with both kept.
    std::error_code error;
    std::error_code ignored;
    const bool journaled = fs::exists(journal, ignored);
    if (journaled) {
        fs::create_hard_link(journal, JournalOf(target), error);
        if (error) fs::copy_file(journal, JournalOf(target), error);
    }
    // With a second link there is a store at every moment. Not every file system has them.
    if (!error) {
        fs::create_hard_link(file, target, error);
        if (error) fs::rename(file, target, error);
    }
    if (!error) fs::rename(replacement, file, error);
    if (!error && journaled) fs::remove(journal, ignored);  // Or at the next start, by `FinishMoveAside`.
    if (error) {
        if (!fs::exists(target, ignored)) {
            fs::remove(notice, ignored);
            fs::remove(JournalOf(target), ignored);
        }
        throw Error("The save file {} cannot be read or moved: {}.", file.string(), error.message());
    }
    return target;
}

}  // namespace

/// The store file. Every operation throws `SqliteFailure`.
class KeyValueStore::Database {
public:
    /// To read the file as found, with what a journal beside it holds left where it is, rather than to write it.
    enum class Access { kToWrite, kAsFound };

    explicit Database(const fs::path& file, Access access = Access::kToWrite) : file_(file) {
        sqlite3* connection = nullptr;
        const int code = access == Access::kToWrite ? sqlite3_open(file.c_str(), &connection)
                                                    : sqlite3_open_v2(AsFound(file).c_str(), &connection,
                                                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        connection_.reset(connection);
        // Like a read-only file, one that may not be read says nothing of what it holds.
        if (const int cause = sqlite3_system_errno(connection);
            code != SQLITE_OK && (cause == EACCES || cause == EPERM)) {
            throw SqliteFailure{SQLITE_PERM, "the permission to read it is missing"};
        }
        if (code != SQLITE_OK) throw SqliteFailure{code, sqlite3_errstr(code)};
    }

    /// Checks the file, makes its table if it is new, and gives all that it holds.
    [[nodiscard]] Values Load() {
        if (IsReadOnly()) throw SqliteFailure{SQLITE_READONLY, "it is read-only"};
        JudgeJournal();
        // The library would take it for a new file, and write over it.
        std::error_code error;
        if (const auto size = fs::file_size(file_, error); !error && size > 0 && size < kHeaderSize) {
            throw SqliteFailure{SQLITE_NOTADB, "it is too short to be a store"};
        }
        // A quick check would pass a damaged index, with which later writes fail or leave stale rows behind.
        if (const auto verdict = Query("PRAGMA integrity_check"); verdict != "ok") {
            throw SqliteFailure{SQLITE_CORRUPT, verdict};
        }
        if (IsReadOnly()) throw SqliteFailure{SQLITE_CORRUPT, "its header forbids writing"};
        // Asked only now: reading the file has rolled back what a crash left in a journal, which may shrink it.
        if (const auto size = fs::file_size(file_, error);
            !error && size != Number("PRAGMA page_count") * Number("PRAGMA page_size")) {
            throw SqliteFailure{SQLITE_CORRUPT, "its size is not that of its pages"};
        }
        PrepareWrites();
        if (Query("SELECT count(*) FROM sqlite_master") == "0") Query(kTableSql);
        // A table of another shape, or a view, takes no save: the file is another program's.
        if (Query("SELECT sql FROM sqlite_master WHERE name = 'store'") != kTableSql) {
            throw SqliteFailure{SQLITE_NOTADB, "it holds no table of the game's"};
        }
        Values values;
        Statement rows(connection_.get(), "SELECT key, value FROM store");
        while (rows.Step()) ReadRow(rows, values);
        return values;
    }

    /// Makes a sound store at `target` of the rows that can still be read in a damaged one, and gives them, with what
    /// kept the damaged file from being read in full, if anything.
    static std::pair<Values, std::string> Rebuild(const fs::path& damaged, const fs::path& target) {
        std::pair<Values, std::string> mended;
        auto& [values, failedRead] = mended;
        PastDamage([&] { failedRead = Database(damaged, Access::kAsFound).Salvage(values); });

        std::error_code ignored;  // What a crash left of an earlier attempt, if anything.
        fs::remove(target, ignored);
        Database rebuilt(target);
        std::ignore = rebuilt.Load();
        rebuilt.Write(values, std::views::keys(values));
        return mended;
    }

    /// For a file that `Rebuild` has just written and committed, and that holds what it gave: ready for writes, without
    /// checking and reading the whole file again.
    void Adopt() { PrepareWrites(); }

    /// Writes what `values` holds for each of the `keys`, and deletes those that it lacks.
    void Write(const Values& values, const std::ranges::input_range auto& keys) {
        try {
            Query("BEGIN IMMEDIATE");
            // Made once: a store that is mended may write millions of rows.
            Statement replace(connection_.get(), "REPLACE INTO store VALUES (?, ?)");
            Statement remove(connection_.get(), "DELETE FROM store WHERE key = ?");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                Statement& statement = found == values.end() ? remove : replace;
                statement.Reset();
                statement.Bind(1, key);
                if (found != values.end()) {
                    std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
                }
                statement.Step();
            }
            Query("COMMIT");
        } catch (const SqliteFailure&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    /// Every commit is on the disk, with the folder's note of its journal's removal, before `Flush` returns; and what a
    /// write deletes or replaces is blanked, whatever the library's default, so that no older copy outlives it.
    void PrepareWrites() {
        Query("PRAGMA synchronous = EXTRA");
        Query("PRAGMA secure_delete = ON");
    }

    [[nodiscard]] bool IsReadOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

    /// Before the library first reads the file, and so writes back what a crash left in a journal beside it: writing
    /// back a damaged one would damage the file, and lose it as it was found.
    void JudgeJournal() const {
        const StoreJournal journal = ReadStoreJournal(file_);
        if (journal.openError == EACCES || journal.openError == EPERM) throw JournalForbidden(file_);
        if (journal.state != StoreJournal::State::kDamaged) return;
        LogWarning(fmt::format("The journal that a crash left beside the save file {} is damaged: {}.", file_.string(),
                               journal.fault));
        throw SqliteFailure{SQLITE_CORRUPT, "its journal is damaged"};
    }

    static void ReadRow(const Statement& row, Values& values) {
        values[row.Text(0)] = row.IsInt(1) ? Value(row.Int(1)) : Value(row.Text(1));
    }

    /// From the rows on the file's leaf pages, so that a bad page costs only the rows on it, whatever pages lead to
    /// them, and each page that a journal beside it holds whole as it was before the save that a crash cut off. Gives
    /// what kept the file from being read in full, if anything. For a connection to the file as found.
    std::string Salvage(Values& values) {
        bool othersFile = false;
        PastDamage([&] {
            Query("PRAGMA writable_schema = ON");  // Lets the schema of a file that was cut short be read.
            // Only a whole schema that names things, none of them the game's table, is another program's: an empty
            // one, one that a wrong page size in the header makes of blanks, or one whose entry for the table lost a
            // letter of its name, is page 1's damage, and the leaves still hold the rows. A table of another shape
            // under the game's name keeps the rows of the game's shape.
            const std::string gamesTable = kTableSql;
            Statement schema(connection_.get(),
                             "SELECT count(*), "
                             "coalesce(sum(type IN ('table', 'index', 'view', 'trigger') AND typeof(name) = 'text' AND "
                             "name <> '' AND typeof(tbl_name) = 'text' AND (type = 'index' OR typeof(sql) = 'text')), "
                             "0), "
                             "coalesce(max(type = 'table' AND (name = 'store' OR sql = ?)), 0) FROM sqlite_master");
            schema.Bind(1, gamesTable);
            othersFile = schema.Step() && schema.Int(0) > 0 && schema.Int(1) == schema.Int(0) && schema.Int(2) == 0;
        });
        if (othersFile) return {};
        const StoreJournal journal = ReadStoreJournal(file_);
        auto [rows, failedRead] = ReadStoreRows(file_, "store", journal);
        if (failedRead.empty()) failedRead = journal.failedRead;
        std::size_t older = 0;
        std::vector<std::string> named;
        // Node by node, so that the rows are held once: a store may have millions.
        while (!rows.empty()) {
            auto row = rows.extract(rows.begin());
            // A copy that the table's tree reaches is the table's, even on a page that a damaged freelist names.
            if (row.mapped().older && !row.mapped().inTable && ++older <= kKeysNamed) {
                named.push_back(Shown(row.key()));
            }
            values.insert_or_assign(values.end(), std::move(row.key()), std::move(row.mapped().value));
        }
        if (older > 0) {
            LogWarning(
                fmt::format("The damaged save file held only older copies of {} key{}, which are restored: {}{}.",
                            older, older == 1 ? "" : "s", fmt::join(named, ", "),
                            older > named.size() ? fmt::format(" and {} more", older - named.size()) : ""));
        }
        return failedRead;
    }

    /// The first value that the statement gives, if any.
    std::string Query(const char* sql) {
        Statement statement(connection_.get(), sql);
        return statement.Step() ? statement.Text(0) : std::string();
    }

    std::uintmax_t Number(const char* sql) {
        Statement statement(connection_.get(), sql);
        return statement.Step() ? static_cast<std::uintmax_t>(statement.Int64(0)) : 0;
    }

    fs::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const fs::path& folder) {
    const fs::path file = folder / kFileName;
    std::error_code ignored;  // Opening the file reports what went wrong here.
    fs::create_directories(folder, ignored);
    database_.reset();
    movedAside_.reset();
    movedAsideInFull_ = true;
    // Moved by an earlier run, which may have ended before the player was told.
    const auto told = Notice(folder);
    if (told) FinishMoveAside(file, told->first);
    const auto load = [&] {
        auto database = std::make_unique<Database>(file);
        values_ = database->Load();
        database_ = std::move(database);
    };
    try {
        try {
            load();
        } catch (const SqliteFailure& failure) {
            if (!failure.BlamesTheFile() || !fs::exists(file, ignored)) throw;
            const fs::path rebuilt = fs::path(file) += kRebuiltSuffix;
            // Unless the damaged file has already been moved, and the copy is all that stands in its place.
            const auto leaveNothingBehind = [&] {
                if (!fs::exists(file, ignored)) return;
                fs::remove(rebuilt, ignored);
                fs::remove(JournalOf(rebuilt), ignored);
            };
            std::pair<Values, std::string> mended;
            try {
                mended = Database::Rebuild(file, rebuilt);
                movedAside_ = MoveAside(file, rebuilt, mended.second.empty());
                movedAsideInFull_ = mended.second.empty();
            } catch (const SqliteFailure& failure) {
                leaveNothingBehind();
                throw Error("The save file {} is damaged, and no mended copy of it could be written: {}.",
                            file.string(), failure.message);
            } catch (...) {
                leaveNothingBehind();
                throw;
            }
            // Opened again under its own name, so that a journal of the next write is found where it belongs.
            auto database = std::make_unique<Database>(file);
            database->Adopt();
            values_ = std::move(mended.first);
            database_ = std::move(database);
            if (!movedAsideInFull_) {
                LogWarning(fmt::format("The damaged save file {} could not be read in full ({}): it is kept as {}.",
                                       file.string(), mended.second, movedAside_->string()));
            }
        }
    } catch (const SqliteFailure& failure) {
        throw Error("The save file {} cannot be opened: {}.", file.string(), failure.message);
    }
    changed_.clear();
    folder_ = folder;
    if (!movedAside_ && told) std::tie(movedAside_, movedAsideInFull_) = *told;
}

void KeyValueStore::ForgetMovedAside() {
    if (!movedAside_) return;
    std::error_code ignored;  // Then the player is told again at the next start.
    fs::remove(NoticeIn(folder_), ignored);
    movedAside_.reset();
    movedAsideInFull_ = true;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

bool KeyValueStore::HoldsInt(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<int>(found->second);
}

std::vector<std::string> KeyValueStore::Keys() const {
    const auto keys = std::views::keys(values_);
    return {keys.begin(), keys.end()};
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const auto* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return number != nullptr ? *number : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) != 0) changed_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

bool KeyValueStore::Flush() {
    try {
        if (database_ && !changed_.empty()) database_->Write(values_, changed_);
    } catch (const SqliteFailure& failure) {
        LogWarning(fmt::format("The save file could not be written: {}.", failure.message));
        return false;
    }
    changed_.clear();
    return true;
}

}  // namespace engine
