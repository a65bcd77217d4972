#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The file's bytes; none when it cannot be read.
inline std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Whether the file holds just these bytes; its size is asked first, as a journal written back may have made it huge.
inline ::testing::AssertionResult Holds(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return ::testing::AssertionFailure() << file.filename() << " is missing";
    if (size != bytes.size()) {
        return ::testing::AssertionFailure() << file.filename() << " holds " << size << " bytes, not " << bytes.size();
    }
    if (BytesOf(file) != bytes) {
        return ::testing::AssertionFailure() << file.filename() << " has other bytes";
    }
    return ::testing::AssertionSuccess();
}

/// Reads the journal that a save cut off by a crash leaves beside the store, as tests see it, apart from the game's
/// own reader and from the library's rollback: from the format alone.
///
/// It is a run of parts, each a header of one sector (a magic string, then the count of its records, the nonce of
/// their checksums, the store's count of pages before the save, the sector size and the page size, each a 32-bit
/// big-endian number) and then its records: a page's number, the page's image as it was before the save, and a
/// checksum of that image. A part begins at the first sector boundary after the records that the part before counts,
/// and one whose magic is missing ends the journal.
class StoreJournal {
public:
    static constexpr std::array<std::uint8_t, 8> kMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    /// Where a header keeps each of its fields.
    static constexpr std::size_t kRecordCountAt = 8;
    static constexpr std::size_t kNonceAt = 12;
    static constexpr std::size_t kPagesBeforeAt = 16;
    static constexpr std::size_t kSectorSizeAt = 20;
    static constexpr std::size_t kPageSizeAt = 24;

    struct Header {
        std::size_t at = 0;  ///< Where in the journal it begins.
        std::uint32_t records = 0;
        std::uint32_t nonce = 0;
        std::uint32_t pagesBefore = 0;
        std::uint32_t sectorSize = 0;
        std::uint32_t pageSize = 0;
    };

    struct Record {
        std::size_t at = 0;  ///< Where in the journal its page's number begins; the image follows.
        std::uint32_t page = 0;
        /// All its bytes are in the journal, and its checksum is right.
        bool whole = false;
    };

    explicit StoreJournal(std::string bytes) : bytes_(std::move(bytes)) {
        for (std::size_t at = 0; HasMagic(at);) {
            const Header header{.at = at,
                                .records = Number(at + kRecordCountAt),
                                .nonce = Number(at + kNonceAt),
                                .pagesBefore = Number(at + kPagesBeforeAt),
                                .sectorSize = Number(at + kSectorSizeAt),
                                .pageSize = Number(at + kPageSizeAt)};
            if (!IsPowerOfTwo(header.sectorSize) || !IsPowerOfTwo(header.pageSize) || header.pageSize < 512 ||
                header.pageSize > 65536) {
                break;
            }
            headers_.push_back(header);
            const std::size_t recordSize = header.pageSize + 8;
            std::size_t record = at + header.sectorSize;
            for (std::uint32_t i = 0; i < header.records && record + 4 <= bytes_.size(); ++i, record += recordSize) {
                records_.push_back({record, Number(record), IsWhole(header, record)});
            }
            // The records that the header counts, whether or not the journal holds them all.
            const std::uint64_t end = at + header.sectorSize + std::uint64_t{header.records} * recordSize;
            const std::uint64_t next = (end + header.sectorSize - 1) / header.sectorSize * header.sectorSize;
            if (next <= at || next >= bytes_.size()) break;
            at = static_cast<std::size_t>(next);
        }
    }

    [[nodiscard]] const std::string& Bytes() const { return bytes_; }
    [[nodiscard]] const std::vector<Header>& Headers() const { return headers_; }
    /// Every record that the headers count and whose page's number the journal holds, in order.
    [[nodiscard]] const std::vector<Record>& Records() const { return records_; }
    [[nodiscard]] std::size_t PageSize() const { return headers_.empty() ? 0 : headers_.front().pageSize; }

    /// The image of a record's page.
    [[nodiscard]] std::string_view Image(const Record& record) const {
        return std::string_view(bytes_).substr(record.at + 4, PageSize());
    }

    /// The store as the two files together show it: `store`'s bytes, with each page that a whole record gives (the
    /// first, where two give it) in the place of that page, and as long as the longer of the two.
    [[nodiscard]] std::string Combined(std::string store) const {
        const std::size_t pageSize = PageSize();
        std::set<std::uint32_t> placed;
        for (const Record& record : records_) {
            if (!record.whole || record.page == 0 || !placed.insert(record.page).second) continue;
            const std::size_t at = std::size_t{record.page - 1} * pageSize;
            if (store.size() < at + pageSize) store.resize(at + pageSize, '\0');
            store.replace(at, pageSize, Image(record));
        }
        return store;
    }

    /// The checksum of a page's image, as a record holds it.
    static std::uint32_t Checksum(std::uint32_t nonce, std::string_view image) {
        std::uint32_t sum = nonce;
        for (std::size_t at = image.size() - 200; at > 0 && at < image.size(); at -= 200) {
            sum += static_cast<std::uint8_t>(image[at]);
        }
        return sum;
    }

    /// The 32-bit big-endian number at `at`.
    [[nodiscard]] std::uint32_t Number(std::size_t at) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes_.at(at + i));
        return value;
    }

    /// `bytes` with the 32-bit big-endian `value` written at `at`.
    static std::string WithNumber(std::string bytes, std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(value >> (24 - 8 * i) & 0xFF);
        return bytes;
    }

private:
    static bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

    [[nodiscard]] bool HasMagic(std::size_t at) const {
        if (at + kPageSizeAt + 4 > bytes_.size()) return false;
        for (std::size_t i = 0; i < kMagic.size(); ++i) {
            if (static_cast<std::uint8_t>(bytes_[at + i]) != kMagic[i]) return false;
        }
        return true;
    }

    [[nodiscard]] bool IsWhole(const Header& header, std::size_t record) const {
        if (record + 4 + header.pageSize + 4 > bytes_.size()) return false;
        const std::string_view image = std::string_view(bytes_).substr(record + 4, header.pageSize);
        return Number(record + 4 + header.pageSize) == Checksum(header.nonce, image);
    }

    std::string bytes_;
    std::vector<Header> headers_;
    std::vector<Record> records_;
};

/// A store file and the journal beside it, as a crash found them.
struct CutOffSave {
    std::string store;
    std::string journal;
};

/// Begins a save of `rows` into the store `file` as the game writes one, with a cache so small that the library puts
/// changed pages into the file before the commit, and gives the two files as they are then: what the disk holds when
/// the game dies in the middle of that save. The save is then undone, and the file is as it was.
inline CutOffSave CutOffSaveOf(const std::filesystem::path& file, const std::map<std::string, std::string>& rows) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection, "PRAGMA synchronous = EXTRA; PRAGMA secure_delete = ON; PRAGMA cache_size = 2; BEGIN",
                 nullptr, nullptr, nullptr);
    for (const auto& [key, value] : rows) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "REPLACE INTO store VALUES (?, ?)", -1, &statement, nullptr);
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(statement, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    CutOffSave found{BytesOf(file), BytesOf(std::filesystem::path(file) += "-journal")};
    sqlite3_close(connection);
    return found;
}

}  // namespace test
