#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The journal that a crash in the middle of a save leaves beside a store file: the pages that the save was changing,
/// as they were before it, which the library writes back over the file when it next reads it.
struct StoreJournal {
    enum class State {
        kNone,     ///< Nothing that the library would write back: no journal, an empty one, one that begins with a zero
                   ///< byte (a save cut off before it changed the file), or one beside an empty store.
        kSound,    ///< Its header agrees with the file and with its own records: writing it back gives the last save.
        kDamaged,  ///< Writing it back would damage the file, so that neither file may be changed.
    };

    State state = State::kNone;
    /// Why it is damaged.
    std::string fault;
    /// Set when the journal could not be opened for reading and writing, as the library opens it: the `errno`.
    int openError = 0;
    /// Empty when every read of the journal succeeded; else which read failed first, and why.
    std::string failedRead;
    /// The size of the pages of its records.
    std::size_t pageSize = 0;
    /// For each page that a whole record holds, where in the journal its bytes begin, by page number; of a page that
    /// two records hold, the first.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pages;
};

/// What the name of a store file's journal adds to the file's.
inline constexpr std::string_view kJournalSuffix = "-journal";

/// The name of the journal beside a store file.
[[nodiscard]] std::filesystem::path JournalOf(const std::filesystem::path& store);

/// The journal beside `store`, judged as the library would read it to write it back: its header, each sector's further
/// header, and each record's page number and checksum. Reads through `storeFileRead`, and holds no more than a few of
/// its pages at a time, whatever its fields say. Where there is none, it costs one call that fails.
[[nodiscard]] StoreJournal ReadStoreJournal(const std::filesystem::path& store);

}  // namespace engine
