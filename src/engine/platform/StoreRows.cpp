#include "engine/platform/StoreRows.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderSize = 100;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::uint8_t kTableLeaf = 0x0D;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;
/// The least room that the format lets a page keep after the bytes that its header reserves at the end.
constexpr std::size_t kLeastUsable = 480;
/// What one read takes in: a whole number of pages of every size.
constexpr std::size_t kChunkSize = 64 * kLargestPage;

std::size_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// Reads one of the format's variable-length integers at `at`, and moves past it; nothing when the bytes end first.
std::optional<std::uint64_t> ReadVarint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int length = 1; at < bytes.size(); ++length) {
        const auto byte = static_cast<std::uint8_t>(bytes[at++]);
        if (length == 9) return value << 8 | byte;
        value = value << 7 | (byte & 0x7Fu);
        if ((byte & 0x80u) == 0) return value;
    }
    return std::nullopt;
}

/// The length of a value of this serial type, for the kinds that a store's row may hold; nothing for others.
std::optional<std::uint64_t> ValueLength(std::uint64_t type) {
    static constexpr std::array<std::uint64_t, 10> kIntegerLengths{0, 1, 2, 3, 4, 6, 8, 0, 0, 0};
    if (type >= 13 && type % 2 == 1) return (type - 13) / 2;                            // A text.
    if (type == 0 || type == 7 || type >= kIntegerLengths.size()) return std::nullopt;  // Null, a real, a blob.
    return kIntegerLengths[type];
}

/// A value of an integer type, cut to an `int` as the library's reader cuts it.
int IntegerValue(std::uint64_t type, std::string_view bytes) {
    if (type == 8 || type == 9) return static_cast<int>(type - 8);
    std::uint64_t value = static_cast<std::uint8_t>(bytes[0]) >= 0x80 ? ~std::uint64_t{0} : 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(static_cast<std::int64_t>(value));
}

class File {
public:
    explicit File(const fs::path& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0) size_ = static_cast<std::uint64_t>(status.st_size);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }
    [[nodiscard]] std::uint64_t Size() const { return size_; }

    /// The bytes from `offset` on, as many as `buffer` holds and the file has.
    std::string_view Read(std::uint64_t offset, std::string& buffer) const {
        std::size_t have = 0;
        while (have < buffer.size()) {
            const auto got =
                pread(descriptor_, buffer.data() + have, buffer.size() - have, static_cast<off_t>(offset + have));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        return {buffer.data(), have};
    }

private:
    int descriptor_;
    std::uint64_t size_ = 0;
};

/// How the file is cut into pages, as far as its header tells.
struct Layout {
    std::size_t pageSize = 0;
    std::size_t usable = 0;
    std::size_t firstFreelistTrunk = 0;
};

std::optional<Layout> LayoutInHeader(std::string_view header) {
    if (header.size() < kHeaderSize || header.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    const std::size_t field = BigEndian(header, 16, 2);
    const std::size_t pageSize = field == 1 ? kLargestPage : field;
    const std::size_t reserved = BigEndian(header, 20, 1);
    if (pageSize < kSmallestPage || pageSize > kLargestPage || (pageSize & (pageSize - 1)) != 0 ||
        pageSize - reserved < kLeastUsable) {
        return std::nullopt;
    }
    return Layout{pageSize, pageSize - reserved, BigEndian(header, 32, 4)};
}

/// Whether a page of this size holds a table's leaf whose header and cell pointers are all in place.
bool LooksLikeALeaf(std::string_view page, std::size_t pageSize) {
    if (page.size() < kLeafHeaderSize || static_cast<std::uint8_t>(page[0]) != kTableLeaf) return false;
    const std::size_t cells = BigEndian(page, 3, 2);
    const std::size_t content = BigEndian(page, 5, 2);
    const std::size_t pointersEnd = kLeafHeaderSize + 2 * cells;
    if (pointersEnd > std::min(page.size(), content == 0 ? kLargestPage : content) || pointersEnd > pageSize) {
        return false;
    }
    for (std::size_t at = kLeafHeaderSize; at < pointersEnd; at += 2) {
        if (const std::size_t cell = BigEndian(page, at, 2); cell < pointersEnd || cell >= pageSize) return false;
    }
    return true;
}

/// For a file whose header is lost: the page size at which the most pages look like leaves, the smaller one of a tie
/// (at twice the size, every other page is skipped); nothing when no page does.
std::optional<Layout> GuessLayout(const File& file) {
    constexpr std::size_t kSizes = 8;  // 512 to 65536 bytes.
    std::array<std::size_t, kSizes> leaves{};
    std::string buffer(kChunkSize, '\0');
    for (std::uint64_t offset = 0; offset < file.Size(); offset += kChunkSize) {
        const std::string_view chunk = file.Read(offset, buffer);
        for (std::size_t size = 0; size < kSizes; ++size) {
            const std::size_t pageSize = kSmallestPage << size;
            for (std::size_t start = offset == 0 ? pageSize : 0; start < chunk.size(); start += pageSize) {
                leaves[size] += LooksLikeALeaf(chunk.substr(start, pageSize), pageSize) ? 1 : 0;
            }
        }
    }
    const auto most = std::max_element(leaves.begin(), leaves.end());
    if (*most == 0) return std::nullopt;
    const std::size_t pageSize = kSmallestPage << (most - leaves.begin());
    return Layout{pageSize, pageSize, 0};
}

class LeafReader {
public:
    LeafReader(const File& file, const Layout& layout)
        : file_(file),
          layout_(layout),
          pages_((file.Size() + layout.pageSize - 1) / layout.pageSize),
          freed_(pages_ + 1, false),
          overflowPage_(layout.pageSize, '\0') {
        MarkFreedPages();
    }

    std::map<std::string, StoreRow, std::less<>> ReadAll() {
        std::string buffer(kChunkSize, '\0');
        for (std::uint64_t offset = 0; offset < file_.Size(); offset += kChunkSize) {
            const std::string_view chunk = file_.Read(offset, buffer);
            chunk_ = chunk;
            chunkOffset_ = offset;
            // The first page holds the header and the schema, never a row of the store.
            for (std::size_t start = offset == 0 ? layout_.pageSize : 0; start < chunk.size();
                 start += layout_.pageSize) {
                const std::uint64_t page = (offset + start) / layout_.pageSize + 1;
                ReadLeaf(chunk.substr(start, layout_.pageSize), freed_[page]);
            }
        }
        chunk_ = {};
        return std::move(rows_);
    }

private:
    /// The pages on the freelist, trunks and leaves: no part of any table, though they may hold older rows.
    void MarkFreedPages() {
        for (std::uint64_t trunk = layout_.firstFreelistTrunk; trunk != 0 && trunk <= pages_ && !freed_[trunk];) {
            freed_[trunk] = true;
            const std::string_view page = ReadPage(trunk);
            if (page.size() < 8) return;
            const std::size_t leaves = BigEndian(page, 4, 4);
            if (8 + 4 * leaves > std::min(page.size(), layout_.usable)) return;
            for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
                if (const std::size_t number = BigEndian(page, 8 + 4 * leaf, 4); number <= pages_) {
                    freed_[number] = true;
                }
            }
            trunk = BigEndian(page, 0, 4);
        }
    }

    /// As much of the page as the file holds: from the bytes in hand where they have it, as a long value's overflow
    /// pages mostly lie near its leaf.
    std::string_view ReadPage(std::uint64_t number) {
        const std::uint64_t offset = (number - 1) * layout_.pageSize;
        if (offset >= chunkOffset_ && offset - chunkOffset_ < chunk_.size()) {
            return chunk_.substr(offset - chunkOffset_, layout_.pageSize);
        }
        return file_.Read(offset, overflowPage_);
    }

    void ReadLeaf(std::string_view page, bool freed) {
        if (page.size() < kLeafHeaderSize || static_cast<std::uint8_t>(page[0]) != kTableLeaf) return;
        const std::size_t cells = BigEndian(page, 3, 2);
        const std::size_t content = BigEndian(page, 5, 2);
        const std::size_t pointersEnd = kLeafHeaderSize + 2 * cells;
        if (pointersEnd > std::min(layout_.usable, content == 0 ? kLargestPage : content)) return;
        for (std::size_t at = kLeafHeaderSize; at + 2 <= std::min(pointersEnd, page.size()); at += 2) {
            if (const std::size_t cell = BigEndian(page, at, 2); cell >= pointersEnd) ReadCell(page, cell, freed);
        }
    }

    void ReadCell(std::string_view page, std::size_t at, bool freed) {
        const std::string_view cells = page.substr(0, std::min(page.size(), layout_.usable));
        const auto size = ReadVarint(cells, at);
        const auto rowid = ReadVarint(cells, at);
        if (!size || !rowid) return;
        // How much of the payload the cell holds itself, by the format's rule; the rest is on overflow pages.
        const std::size_t most = layout_.usable - 35;
        const std::size_t least = (layout_.usable - 12) * 32 / 255 - 23;
        std::uint64_t local = *size;
        if (*size > most) {
            local = least + (*size - least) % (layout_.usable - 4);
            if (local > most) local = least;
        }
        const bool overflows = local < *size;
        if (at + local + (overflows ? 4 : 0) > cells.size() || *size - local > pages_ * (layout_.usable - 4)) return;
        std::string payload;
        payload.reserve(*size);
        payload.append(cells.substr(at, local));
        if (overflows && !FollowOverflow(BigEndian(cells, at + local, 4), *size, payload)) return;
        Keep(std::move(payload), static_cast<std::int64_t>(*rowid), freed);
    }

    /// Appends the rest of a payload of `size` bytes from its chain of overflow pages; false when the chain ends, loops
    /// or leaves the file first.
    bool FollowOverflow(std::uint64_t next, std::uint64_t size, std::string& payload) {
        visited_.clear();
        while (payload.size() < size) {
            if (next == 0 || next > pages_ || !visited_.insert(next).second) return false;
            const std::string_view page = ReadPage(next);
            const std::size_t part = std::min<std::uint64_t>(layout_.usable - 4, size - payload.size());
            if (page.size() < 4 + part) return false;
            payload.append(page.substr(4, part));
            next = BigEndian(page, 0, 4);
        }
        return true;
    }

    /// Keeps a record of exactly two values, a text key and a text or integer value, if it is the newest copy so far.
    void Keep(std::string&& record, std::int64_t rowid, bool older) {
        std::size_t at = 0;
        const auto headerSize = ReadVarint(record, at);
        const auto keyType = ReadVarint(record, at);
        const auto valueType = ReadVarint(record, at);
        if (!headerSize || !keyType || !valueType || at != *headerSize || *keyType < 13 || *keyType % 2 == 0) return;
        const std::uint64_t keyLength = (*keyType - 13) / 2;
        const auto valueLength = ValueLength(*valueType);
        if (!valueLength || keyLength > record.size() - at || *valueLength != record.size() - at - keyLength) return;

        const auto [entry, added] = rows_.try_emplace(std::string(record.substr(at, keyLength)));
        StoreRow& row = entry->second;
        if (!added && (older > row.older || (older == row.older && rowid <= row.rowid))) return;
        if (*valueType >= 13) {
            row.value = std::move(record.erase(0, at + keyLength));  // A long text is not copied again.
        } else {
            row.value = IntegerValue(*valueType, std::string_view(record).substr(at + keyLength));
        }
        row.rowid = rowid;
        row.older = older;
    }

    const File& file_;
    const Layout layout_;
    const std::uint64_t pages_;
    std::vector<bool> freed_;
    std::string overflowPage_;
    /// The pages being read for leaves, and where they start in the file.
    std::string_view chunk_;
    std::uint64_t chunkOffset_ = 0;
    std::unordered_set<std::uint64_t> visited_;
    std::map<std::string, StoreRow, std::less<>> rows_;
};

}  // namespace

std::map<std::string, StoreRow, std::less<>> ReadStoreRows(const fs::path& path) {
    const File file(path);
    if (!file.IsOpen()) return {};
    std::string header(kHeaderSize, '\0');
    auto layout = LayoutInHeader(file.Read(0, header));
    if (!layout) layout = GuessLayout(file);
    if (!layout) return {};
    return LeafReader(file, *layout).ReadAll();
}

}  // namespace engine
