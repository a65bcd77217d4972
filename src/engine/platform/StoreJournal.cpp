#include "engine/platform/StoreJournal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "engine/platform/StoreBytes.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// How every header of a journal begins, once the records that it counts are on the disk.
constexpr std::array<std::uint8_t, 8> kMagic{0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
/// A header's fields after the magic, each a big-endian 32-bit number.
constexpr std::size_t kCountAt = 8;
constexpr std::size_t kNonceAt = 12;
constexpr std::size_t kPagesBeforeAt = 16;
constexpr std::size_t kSectorAt = 20;
constexpr std::size_t kPageSizeAt = 24;
constexpr std::size_t kHeaderFields = 28;
/// The count of a journal written without syncing: as many records as its bytes hold.
constexpr std::uint32_t kEveryRecord = 0xFFFFFFFF;
/// What the library takes a header's sector to be until it has read the first: no journal shorter is read.
constexpr std::size_t kFirstSector = 512;
constexpr std::size_t kSmallestSector = 32;
constexpr std::size_t kLargestSector = 65536;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;
/// A record's page number and its checksum, around the page's bytes.
constexpr std::size_t kRecordFrame = 8;
/// Where a store's header keeps its count of changes, its count of pages, and the count of changes at which that count
/// of pages was last right.
constexpr std::size_t kChangesAt = 24;
constexpr std::size_t kStorePagesAt = 28;
constexpr std::size_t kPagesRightAt = 92;
constexpr std::size_t kStoreHeader = 100;
/// The byte of the store file that its locks take: the page that holds it is never written, nor journaled.
constexpr std::uint64_t kLockByte = 0x40000000;
/// What one read of the journal takes in.
constexpr std::size_t kWindow = 1 << 20;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

bool IsPowerOfTwoWithin(std::size_t value, std::size_t least, std::size_t most) {
    return value >= least && value <= most && (value & (value - 1)) == 0;
}

/// The page size that a store file's header gives; nothing when it names none.
std::optional<std::size_t> PageSizeOf(std::string_view header) {
    if (header.size() < kStoreHeader) return std::nullopt;
    const std::size_t size = static_cast<std::uint8_t>(header[16]) << 8 | static_cast<std::uint8_t>(header[17]);
    const std::size_t pageSize = size == 1 ? kLargestPage : size;
    if (!IsPowerOfTwoWithin(pageSize, kSmallestPage, kLargestPage)) return std::nullopt;
    return pageSize;
}

/// The count of pages that a store's header gives, where it holds: nothing when it was not kept right at the last
/// change, as in a header that a save had begun to change.
std::optional<std::uint64_t> PagesIn(std::string_view header) {
    if (header.size() < kStoreHeader || BigEndian(header, kChangesAt) != BigEndian(header, kPagesRightAt) ||
        BigEndian(header, kStorePagesAt) == 0) {
        return std::nullopt;
    }
    return BigEndian(header, kStorePagesAt);
}

/// What the library adds up to check a record: the nonce of its header, and every 200th byte of the page, from the
/// end.
std::uint32_t Checksum(std::uint32_t nonce, std::string_view page) {
    std::uint32_t sum = nonce;
    for (auto at = static_cast<std::ptrdiff_t>(page.size()) - 200; at > 0; at -= 200) {
        sum += static_cast<std::uint8_t>(page[static_cast<std::size_t>(at)]);
    }
    return sum;
}

/// The journal's bytes, read a window at a time.
class Window {
public:
    explicit Window(StoreBytes& file) : file_(file), buffer_(kWindow, '\0') {}

    /// The `length` bytes at `offset`, or fewer where the journal ends or a read fails.
    std::string_view Bytes(std::uint64_t offset, std::size_t length) {
        if (offset < start_ || offset + length > start_ + held_.size()) {
            if (buffer_.size() < length) buffer_.resize(length);
            start_ = offset;
            held_ = file_.Read(offset, buffer_);
        }
        return held_.substr(offset - start_, length);
    }

private:
    StoreBytes& file_;
    std::string buffer_;
    std::uint64_t start_ = 0;
    std::string_view held_;
};

/// Reads a journal's headers and records in the order in which the library writes them back, and judges each.
class Judge {
public:
    /// `storeHeader` is the first bytes of the store file as it is now.
    Judge(StoreBytes& journal, std::uint64_t storeSize, std::string storeHeader)
        : journal_(journal),
          window_(journal),
          storeSize_(storeSize),
          storeHeader_(std::move(storeHeader)),
          storePageSize_(PageSizeOf(storeHeader_)) {}

    StoreJournal Read() {
        const std::string_view header = window_.Bytes(0, kFirstSector);
        // Begun, but cut off before any of the save reached the file: the library leaves it be.
        if (!header.empty() && header[0] == '\0') return {};
        if (header.size() < kFirstSector) {
            Fault(journal_.Failure().empty() ? "its header is cut short" : "its header could not be read");
            return Verdict();
        }
        if (!header.starts_with(Magic())) Fault("its header does not begin as a journal's");
        pagesBefore_ = BigEndian(header, kPagesBeforeAt);
        ReadLayout(header);
        if (result_.pageSize == 0) return Verdict();
        // The pages of either file: a record of any other holds nothing that a store can use.
        const std::uint64_t records = journal_.Size() / (result_.pageSize + kRecordFrame);
        storePages_ = (storeSize_ + result_.pageSize - 1) / result_.pageSize;
        pageLimit_ = storePages_ + records;
        lockPage_ = kLockByte / result_.pageSize + 1;

        for (std::uint64_t at = 0; ReadSegment(at, window_.Bytes(at, kHeaderFields));) {
        }
        // What ends the journal of a save across several files: the library would delete the file that it names, or
        // write nothing back when that is missing. The game's saves never span two files.
        if (journal_.Size() >= kMagic.size() &&
            window_.Bytes(journal_.Size() - kMagic.size(), kMagic.size()) == Magic()) {
            Fault("it ends in the name of another file's journal");
        }
        if (pagesBefore_ > std::max(storePages_, highestPage_)) {
            Fault(
                fmt::format("its header counts {} pages before the save, where the file has {} and its records end "
                            "at page {}",
                            pagesBefore_, storePages_, highestPage_));
        }
        // The first record of a page holds it as it was before the save. The library journals a page once a save,
        // and the checksum leaves out the page's number: a page held twice is one whose number is damaged.
        std::stable_sort(result_.pages.begin(), result_.pages.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto twice = std::adjacent_find(result_.pages.begin(), result_.pages.end(),
                                              [](const auto& a, const auto& b) { return a.first == b.first; });
        if (twice != result_.pages.end()) Fault(fmt::format("it holds page {} twice", twice->first));
        const auto repeated = std::unique(result_.pages.begin(), result_.pages.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; });
        result_.pages.erase(repeated, result_.pages.end());
        CompareWithFirstPage();
        return Verdict();
    }

private:
    static std::string_view Magic() { return {reinterpret_cast<const char*>(kMagic.data()), kMagic.size()}; }

    /// The page and sector sizes of the first header, or where they cannot be believed, those that the file and the
    /// library give.
    void ReadLayout(std::string_view header) {
        const std::size_t pageSize = BigEndian(header, kPageSizeAt);
        const bool named = IsPowerOfTwoWithin(pageSize, kSmallestPage, kLargestPage);
        // A store that was empty before the save has nothing to write back, and its first page may not be written yet.
        if (!storePageSize_ && (pagesBefore_ > 0 || !named)) {
            Fault("the file's header names no page size");
        } else if (storePageSize_ && pageSize != *storePageSize_) {
            Fault(fmt::format("its pages of {} bytes are not the file's of {}", pageSize, *storePageSize_));
        }
        result_.pageSize = named ? pageSize : storePageSize_.value_or(0);
        sector_ = BigEndian(header, kSectorAt);
        if (!IsPowerOfTwoWithin(sector_, kSmallestSector, kLargestSector)) {
            Fault(fmt::format("its sector of {} bytes is no power of two from {} to {}", sector_, kSmallestSector,
                              kLargestSector));
            sector_ = kFirstSector;
        }
    }

    /// The store's own count of its pages before the save, where its first page as it was then tells it: from the
    /// journal where a record holds that page, else from the file, where the save had not changed it. A count of pages
    /// before the save that lies, though within the file and the records, would cut pages off the file or leave pages
    /// of the save in it.
    void CompareWithFirstPage() {
        const bool held = !result_.pages.empty() && result_.pages.front().first == 1;
        // A record that names it but is not whole is a fault of its own, and a store that was empty had none.
        if (!held && (firstPageNamed_ || pagesBefore_ == 0)) return;
        const std::string_view header =
            held ? window_.Bytes(result_.pages.front().second, kStoreHeader) : std::string_view(storeHeader_);
        if (const auto pages = PagesIn(header); pages && *pages != pagesBefore_) {
            Fault(fmt::format("its header counts {} pages before the save, where the file's first page counted {}",
                              pagesBefore_, *pages));
        }
    }

    /// Reads the header at `at` and the records that it counts, and moves `at` to where the next header would be.
    /// False when no further header follows.
    bool ReadSegment(std::uint64_t& at, std::string_view header) {
        if (at > 0) {
            // The library reads no header that its sector would take past the end.
            if (at + sector_ > journal_.Size()) return false;
            // Nothing more to write back: a header that no record had reached the disk under yet, or what is left of
            // a longer journal that this one was written over.
            if (!header.starts_with(Magic())) return false;
        }
        if (header.size() < kHeaderFields) {
            Fault(fmt::format("its header at byte {} could not be read", at));
            return false;
        }
        const std::size_t record = result_.pageSize + kRecordFrame;
        const std::uint64_t first = at + sector_;
        const std::uint64_t room = first < journal_.Size() ? (journal_.Size() - first) / record : 0;
        std::uint64_t count = BigEndian(header, kCountAt);
        if (count == kEveryRecord) {
            count = room;
        } else if (count > room) {
            Fault(fmt::format("its header at byte {} counts {} records, where its bytes hold {}", at, count, room));
            count = room;
        }
        const std::uint32_t nonce = BigEndian(header, kNonceAt);
        for (std::uint64_t index = 0; index < count; ++index) {
            const std::uint64_t offset = first + index * record;
            const std::string_view bytes = window_.Bytes(offset, record);
            if (bytes.size() < record) {
                Fault(fmt::format("its record at byte {} could not be read", offset));
                return false;
            }
            ReadRecord(offset, bytes, nonce);
        }
        // A count that lies low leaves whole records of the same header after the ones it counts, where the bytes that
        // really follow its records are the next header, zeros, or what is left of an older journal, whose records
        // were summed with another nonce.
        if (const std::uint64_t next = first + count * record; next + record <= journal_.Size()) {
            if (const std::string_view bytes = window_.Bytes(next, record);
                bytes.size() == record && !Flaw(bytes, nonce)) {
                Fault(fmt::format("its header at byte {} counts {} records, where more follow", at, count));
            }
        }
        at = (first + count * record + sector_ - 1) / sector_ * sector_;
        return true;
    }

    /// What keeps a record's bytes from being whole, a page of either file with its checksum right; nothing when
    /// they are.
    [[nodiscard]] std::optional<std::string_view> Flaw(std::string_view bytes, std::uint32_t nonce) const {
        const std::uint64_t page = BigEndian(bytes, 0);
        if (page == 0 || page == lockPage_ || page > pageLimit_) return "names no page of the file";
        if (Checksum(nonce, bytes.substr(4, result_.pageSize)) != BigEndian(bytes, 4 + result_.pageSize)) {
            return "fails its checksum";
        }
        return std::nullopt;
    }

    /// Keeps the record at `offset` if it is whole.
    void ReadRecord(std::uint64_t offset, std::string_view bytes, std::uint32_t nonce) {
        const std::uint64_t page = BigEndian(bytes, 0);
        firstPageNamed_ = firstPageNamed_ || page == 1;
        if (const auto flaw = Flaw(bytes, nonce)) {
            Fault(fmt::format("its record of page {} at byte {} {}", page, offset, *flaw));
            return;
        }
        if (page > pagesBefore_) {
            Fault(fmt::format("its record at byte {} holds page {}, past the {} pages before the save", offset, page,
                              pagesBefore_));
        }
        result_.pages.emplace_back(page, offset + 4);
        highestPage_ = std::max(highestPage_, page);
    }

    /// The first fault is the one told.
    void Fault(std::string fault) {
        if (result_.fault.empty()) result_.fault = std::move(fault);
    }

    StoreJournal Verdict() {
        result_.failedRead = journal_.Failure();
        if (!result_.failedRead.empty()) Fault("it could not be read in full");
        result_.state = result_.fault.empty() ? StoreJournal::State::kSound : StoreJournal::State::kDamaged;
        return std::move(result_);
    }

    StoreJournal result_;
    StoreBytes& journal_;
    Window window_;
    const std::uint64_t storeSize_;
    const std::string storeHeader_;
    const std::optional<std::size_t> storePageSize_;
    std::size_t sector_ = kFirstSector;
    std::uint64_t pagesBefore_ = 0;
    std::uint64_t storePages_ = 0;
    std::uint64_t pageLimit_ = 0;
    std::uint64_t lockPage_ = 0;
    std::uint64_t highestPage_ = 0;
    /// Whether any record, whole or not, names the first page.
    bool firstPageNamed_ = false;
};

}  // namespace

fs::path JournalOf(const fs::path& store) {
    return fs::path(store) += kJournalSuffix;
}

StoreJournal ReadStoreJournal(const fs::path& store) {
    StoreBytes journal(JournalOf(store), true);
    if (!journal.IsOpen()) {
        // None at all costs this one call. One that may not be opened is told, as the library would fail on it.
        return {.openError = journal.OpenError() == ENOENT ? 0 : journal.OpenError()};
    }
    StoreBytes file(store);
    // An empty store is a new one, whose journal the library deletes: it held no page of the file.
    if (journal.Size() == 0 || !file.IsOpen() || file.Size() == 0) return {};
    std::string header(kStoreHeader, '\0');
    header.resize(file.Read(0, header).size());
    return Judge(journal, file.Size(), std::move(header)).Read();
}

}  // namespace engine
