#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// One row of the store as its file's leaf pages hold it.
struct StoreRow {
    std::variant<std::string, int> value;
    std::int64_t rowid = 0;
    /// Found only on a page that the file had freed: a copy from before a later save.
    bool older = false;
};

/// Every row of a store file whose key (a text) and value (a text or an integer) are whole, read from the cells of its
/// leaf pages, so that damage to the header, the schema or the pages above the leaves costs no row. Where a key is
/// found more than once, the newest copy wins: one on the table's pages over one on a freed page, and then the later
/// row, as each save gives a changed key a row after all others. Reads the file a few pages at a time; nothing when it
/// cannot be read.
[[nodiscard]] std::map<std::string, StoreRow, std::less<>> ReadStoreRows(const std::filesystem::path& file);

}  // namespace engine
