#include "engine/platform/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "store.db";
constexpr std::string_view kJournalSuffix = "-journal";

struct SqliteFailure {
    int code;
    std::string message;

    /// As opposed to a full disk or a busy file, which say nothing about what the file holds.
    [[nodiscard]] bool BlamesTheFile() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    }
};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }

    [[nodiscard]] bool IsInt(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }
    [[nodiscard]] int Int(int column) const { return sqlite3_column_int(statement_, column); }
    [[nodiscard]] std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes == nullptr ? std::string() : std::string(bytes, bytes + sqlite3_column_bytes(statement_, column));
    }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqliteFailure{code, sqlite3_errmsg(connection_)};
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Renames the store, and its journal if a crash left one, to the first name that is free.
fs::path MoveAside(const fs::path& file) {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = file.parent_path() / fmt::format("store-unreadable-{}.db", number);
    }
    std::error_code error;
    fs::rename(file, target, error);
    if (error) throw Error("The save file {} cannot be read or moved: {}.", file.string(), error.message());
    fs::rename(fs::path(file) += kJournalSuffix, fs::path(target) += kJournalSuffix, error);
    return target;
}

}  // namespace

/// The store file. Every operation throws `SqliteFailure`.
class KeyValueStore::Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(file.c_str(), &connection);
        connection_.reset(connection);
        if (code != SQLITE_OK) throw SqliteFailure{code, sqlite3_errstr(code)};
        if (sqlite3_db_readonly(connection, "main") == 1) throw SqliteFailure{SQLITE_READONLY, "it is read-only"};
        if (const auto verdict = Query("PRAGMA quick_check"); verdict != "ok") {
            throw SqliteFailure{SQLITE_CORRUPT, verdict};
        }
        Query("PRAGMA synchronous = EXTRA");
        if (Query("SELECT count(*) FROM sqlite_master") == "0") {
            Query("CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        }
    }

    [[nodiscard]] Values ReadAll() const {
        Values values;
        Statement rows(connection_.get(), "SELECT key, value FROM store");
        while (rows.Step()) values[rows.Text(0)] = rows.IsInt(1) ? Value(rows.Int(1)) : Value(rows.Text(1));
        return values;
    }

    void Write(const Values& values, const std::set<std::string>& keys) {
        try {
            Query("BEGIN IMMEDIATE");
            for (const auto& key : keys) WriteKey(values, key);
            Query("COMMIT");
        } catch (const SqliteFailure&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    /// The first value that the statement gives, if any.
    std::string Query(const char* sql) {
        Statement statement(connection_.get(), sql);
        return statement.Step() ? statement.Text(0) : std::string();
    }

    void WriteKey(const Values& values, const std::string& key) {
        const auto found = values.find(key);
        const bool deleted = found == values.end();
        Statement statement(connection_.get(),
                            deleted ? "DELETE FROM store WHERE key = ?" : "REPLACE INTO store VALUES (?, ?)");
        statement.Bind(1, key);
        if (!deleted) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
        statement.Step();
    }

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
    while (!database_) {
        try {
            auto database = std::make_unique<Database>(file);
            values_ = database->ReadAll();
            database_ = std::move(database);
        } catch (const SqliteFailure& failure) {
            if (movedAside_ || !failure.BlamesTheFile() || !fs::exists(file, ignored)) {
                throw Error("The save file {} cannot be opened: {}.", file.string(), failure.message);
            }
            movedAside_ = MoveAside(file);
        }
    }
    changed_.clear();
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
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
