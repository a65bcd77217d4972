#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The persistent store of strings and integers, reached as `Instance<KeyValueStore>()`.
///
/// Writes are readable at once and reach the disk only at `Flush`, all in one durable transaction. Until `Open` is
/// called the store lives in memory alone.
class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();

    /// Replaces the contents with those of the store file in `folder`, which is created when there is none. A damaged
    /// file is moved aside (see `MovedAside`), and a new one takes its place with the keys that could still be read.
    /// Throws `Error` when no store can be kept in the folder.
    void Open(const std::filesystem::path& folder);
    /// Where `Open`, in this run or an earlier one, put a store file that was damaged, until `ForgetMovedAside`.
    [[nodiscard]] const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    /// False when a read of the file of `MovedAside` failed, so that the keys on the pages that it could not read are
    /// missing.
    [[nodiscard]] bool MovedAsideReadInFull() const { return movedAsideInFull_; }
    /// Once the player has been told of `MovedAside`: no later `Open` reports it again.
    void ForgetMovedAside();

    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// Whether the key is there and holds an integer rather than a string.
    [[nodiscard]] bool HoldsInt(std::string_view key) const;
    /// Every key, in order.
    [[nodiscard]] std::vector<std::string> Keys() const;
    /// `fallback` when the key is absent or holds an integer.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` when the key is absent or holds a string.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last flush. On failure it logs the reason and returns false: the file is as it
    /// was, and the changes wait for the next flush.
    [[nodiscard]] bool Flush();
    [[nodiscard]] bool HasUnflushedChanges() const { return !changed_.empty(); }

private:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;
    class Database;

    void Set(std::string_view key, Value value);

    Values values_;
    std::set<std::string> changed_;
    std::unique_ptr<Database> database_;
    std::filesystem::path folder_;
    std::optional<std::filesystem::path> movedAside_;
    bool movedAsideInFull_ = true;
};

}  // namespace engine
