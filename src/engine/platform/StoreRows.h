#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/StoreJournal.h"

namespace engine {

/// One row of the store as its file's leaf pages hold it.
struct StoreRow {
    std::variant<std::string, int> value;
    std::int64_t rowid = 0;
    /// Found only on a page that the file had freed: a copy from before a later save.
    bool older = false;
    /// On a page that a walk of the table's tree from its root reaches.
    bool inTable = false;
};

struct StoreRows {
    std::map<std::string, StoreRow, std::less<>> rows;
    /// Empty when every read of the file succeeded; else which read failed first, and why. Rows on the pages that could
    /// not be read are missing.
    std::string failedRead;
};

/// Every row of a store file whose key (a text) and value (a text or an integer) are whole, read from the cells of its
/// leaf pages, so that damage to the header, the schema or the pages above the leaves costs no row.
///
/// The pages are cut as the header says unless the cells decode better under another layout. Where a key is found more
/// than once, a copy on a page that a walk of `table`'s tree from its root reaches wins, then one that is not on the
/// freelist, then the later row, as each save gives a changed key a row after all others. Each cell is read once, an
/// overflow page serves one row at most (the better copy's), a chain that the pages show too short for its row is not
/// followed, and the file is read a few pages at a time, so that the time and the memory grow with the file, whatever
/// it holds. Nothing when it cannot be opened.
///
/// Where a crash left a `journal` beside the file, each page that it holds whole is read from there, as the page was
/// before the save that the crash cut off, and the rest from the file.
[[nodiscard]] StoreRows ReadStoreRows(const std::filesystem::path& file, std::string_view table,
                                      const StoreJournal& journal = {});

}  // namespace engine
