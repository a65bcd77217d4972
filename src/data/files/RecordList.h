#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace data {

/// A document's list of records that each stand for a table row. The vector is the records in play.
template <class Record>
struct RecordList : std::vector<std::shared_ptr<Record>> {
    /// A stored record whose row this version of the game lacks. It is written back as it was read, and comes into
    /// play again with its row.
    struct Shelved {
        std::size_t position = 0;  ///< In the stored list.
        std::string text;
        std::shared_ptr<const Record> record;
    };

    std::vector<Shelved> shelved;

    /// Empties the list, the shelf included.
    void Clear() { *this = {}; }
};

}  // namespace data
