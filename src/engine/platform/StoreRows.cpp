#include "engine/platform/StoreRows.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/platform/StoreBytes.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderSize = 100;
constexpr std::uint8_t kTableLeaf = 0x0D;
constexpr std::uint8_t kTableInterior = 0x05;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kInteriorHeaderSize = 12;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;
/// The least room that the format lets a page keep after the bytes that its header reserves at the end.
constexpr std::size_t kLeastUsable = 480;
/// What one read takes in: a whole number of pages of every size.
constexpr std::size_t kChunkSize = 64 * kLargestPage;
/// The pages that one read takes in while following an overflow chain, which mostly runs on from page to page.
constexpr std::size_t kChainWindow = 64;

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

/// A value of an integer type, as wide as the format holds it.
std::int64_t WideValue(std::uint64_t type, std::string_view bytes) {
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    std::uint64_t value = static_cast<std::uint8_t>(bytes[0]) >= 0x80 ? ~std::uint64_t{0} : 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<std::int64_t>(value);
}

/// A store file as the mend reads it: its own bytes, with each page that a journal beside it holds whole in their
/// place, as it was before the save that a crash cut off. As long as the longer of the two.
class File {
public:
    File(const fs::path& path, const StoreJournal& journal)
        : file_(path), pages_(journal.pages), pageSize_(journal.pageSize), size_(file_.Size()) {
        if (pages_.empty()) return;
        journal_.emplace(JournalOf(path));
        size_ = std::max(size_, pages_.back().first * pageSize_);
        page_.resize(pageSize_);
    }

    [[nodiscard]] bool IsOpen() const { return file_.IsOpen(); }
    [[nodiscard]] std::uint64_t Size() const { return size_; }
    /// Which read failed first, and why; empty while none has.
    [[nodiscard]] const std::string& Failure() const {
        return file_.Failure().empty() && journal_ ? journal_->Failure() : file_.Failure();
    }

    /// The bytes from `offset` on, as many as `buffer` holds and the file has; fewer when a read fails.
    std::string_view Read(std::uint64_t offset, std::string& buffer) {
        const std::size_t wanted = offset < size_ ? std::min<std::uint64_t>(buffer.size(), size_ - offset) : 0;
        const std::size_t inFile = offset < file_.Size() ? std::min<std::uint64_t>(wanted, file_.Size() - offset) : 0;
        std::size_t have = file_.Read(offset, buffer.data(), inFile);
        if (pages_.empty()) return {buffer.data(), have};
        // Past the file's end, only the journal's pages; short of it where a read failed.
        if (have == inFile) {
            std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(have),
                      buffer.begin() + static_cast<std::ptrdiff_t>(wanted), '\0');
            have = wanted;
        }
        const std::uint64_t end = offset + have;
        const auto before = [](const auto& page, std::uint64_t number) { return page.first < number; };
        for (auto page = std::lower_bound(pages_.begin(), pages_.end(), offset / pageSize_ + 1, before);
             page != pages_.end() && (page->first - 1) * pageSize_ < end; ++page) {
            // Whole or not at all, when a read of the journal fails.
            if (journal_->Read(page->second, page_.data(), pageSize_) < pageSize_) continue;
            const std::uint64_t start = (page->first - 1) * pageSize_;
            const std::uint64_t from = std::max(start, offset);
            const std::uint64_t to = std::min(start + pageSize_, end);
            std::copy(page_.begin() + static_cast<std::ptrdiff_t>(from - start),
                      page_.begin() + static_cast<std::ptrdiff_t>(to - start),
                      buffer.begin() + static_cast<std::ptrdiff_t>(from - offset));
        }
        return {buffer.data(), have};
    }

private:
    StoreBytes file_;
    /// Where a page that the journal holds begins in it, by page number.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>>& pages_;
    std::uint64_t pageSize_;
    std::uint64_t size_;
    std::optional<StoreBytes> journal_;
    std::string page_;
};

/// Calls `onChunk(offset, bytes, last)` for the whole file, a chunk at a time; `last` when the bytes run to the file's
/// end. Past a read that fails, it goes on at the next boundary of every page size, so that only the pages around the
/// failing bytes are missing.
void ForEachChunk(File& file, const auto& onChunk) {
    std::string buffer(kChunkSize, '\0');
    for (std::uint64_t offset = 0; offset < file.Size();) {
        const std::string_view chunk = file.Read(offset, buffer);
        const std::uint64_t end = std::min<std::uint64_t>(file.Size(), offset + kChunkSize);
        onChunk(offset, chunk, offset + chunk.size() == file.Size());
        offset =
            offset + chunk.size() == end ? end : (offset + chunk.size()) / kLargestPage * kLargestPage + kLargestPage;
    }
}

/// Calls `onPage(number, bytes)` for each page of `pageSize` bytes in a chunk that begins at a boundary of every page
/// size; a page that the file cuts short only when the chunk is `last`. Page 1 holds the header and the schema, never a
/// row of a table, and is left out.
void ForEachPage(std::uint64_t offset, std::string_view chunk, bool last, std::size_t pageSize, const auto& onPage) {
    for (std::size_t start = 0; start < chunk.size(); start += pageSize) {
        const std::string_view page = chunk.substr(start, pageSize);
        if (page.size() < pageSize && !last) return;
        if (const std::uint64_t number = (offset + start) / pageSize + 1; number > 1) onPage(number, page);
    }
}

/// How the file is cut into pages.
struct Layout {
    std::size_t pageSize = 0;
    std::size_t usable = 0;
};

/// The layout that the header's fields give, whether or not the rest of the header holds.
std::optional<Layout> LayoutInHeader(std::string_view header) {
    if (header.size() < kHeaderSize) return std::nullopt;
    const std::size_t field = BigEndian(header, 16, 2);
    const std::size_t pageSize = field == 1 ? kLargestPage : field;
    const std::size_t reserved = BigEndian(header, 20, 1);
    if (pageSize < kSmallestPage || pageSize > kLargestPage || (pageSize & (pageSize - 1)) != 0 ||
        pageSize - reserved < kLeastUsable) {
        return std::nullopt;
    }
    return Layout{pageSize, pageSize - reserved};
}

/// What a record of a store's row declares in its header: a text key and a text or an integer.
struct RowShape {
    std::size_t headerSize = 0;
    std::uint64_t keyLength = 0;
    std::uint64_t valueType = 0;
};

/// The shape of a record of `size` bytes whose first bytes are `start`; nothing unless it is a row of the store.
std::optional<RowShape> ShapeOf(std::string_view start, std::uint64_t size) {
    std::size_t at = 0;
    const auto headerSize = ReadVarint(start, at);
    const auto keyType = ReadVarint(start, at);
    const auto valueType = ReadVarint(start, at);
    if (!headerSize || !keyType || !valueType || at != *headerSize || *keyType < 13 || *keyType % 2 == 0) {
        return std::nullopt;
    }
    const std::uint64_t keyLength = (*keyType - 13) / 2;
    const auto valueLength = ValueLength(*valueType);
    if (!valueLength || size < at || keyLength > size - at || *valueLength != size - at - keyLength) {
        return std::nullopt;
    }
    return RowShape{at, keyLength, *valueType};
}

/// A cell of a table's leaf that holds a row of the store.
struct Cell {
    std::size_t start = 0;  ///< Where it begins in its page.
    std::size_t end = 0;    ///< Where its local part, and the number of its first overflow page, end.
    std::size_t payload = 0;
    std::size_t local = 0;  ///< The bytes of the payload that the cell holds itself.
    std::uint64_t size = 0;
    std::int64_t rowid = 0;
    std::uint64_t overflow = 0;  ///< Its first overflow page; 0 for none.
    RowShape shape;
};

/// The cell at `at`, judged by itself: it lies inside the page's usable bytes `cells` and is a row of the store, whose
/// overflow chain, if any, begins inside the file of `pages` pages.
std::optional<Cell> CellAt(std::string_view cells, std::size_t at, std::size_t usable, std::uint64_t pages) {
    if (at < kLeafHeaderSize) return std::nullopt;
    Cell cell{.start = at};
    const auto size = ReadVarint(cells, at);
    const auto rowid = ReadVarint(cells, at);
    if (!size || !rowid) return std::nullopt;
    // How much of the payload the cell holds itself, by the format's rule; the rest is on overflow pages.
    const std::size_t most = usable - 35;
    const std::size_t least = (usable - 12) * 32 / 255 - 23;
    std::uint64_t local = *size;
    if (*size > most) {
        local = least + (*size - least) % (usable - 4);
        if (local > most) local = least;
    }
    const bool overflows = local < *size;
    if (at + local + (overflows ? 4 : 0) > cells.size() || *size - local > pages * (usable - 4)) return std::nullopt;
    const auto shape = ShapeOf(cells.substr(at, local), *size);
    if (!shape) return std::nullopt;
    cell.payload = at;
    cell.local = local;
    cell.end = at + local + (overflows ? 4 : 0);
    cell.size = *size;
    cell.rowid = static_cast<std::int64_t>(*rowid);
    cell.shape = *shape;
    if (overflows) {
        cell.overflow = BigEndian(cells, at + local, 4);
        if (cell.overflow < 2 || cell.overflow > pages) return std::nullopt;
    }
    return cell;
}

/// How many of the leaf's cell pointers a page of `usable` bytes can hold, whatever its header claims.
std::size_t PointerCount(std::string_view page, std::size_t headerAt, std::size_t usable) {
    return std::min(BigEndian(page, headerAt + 3, 2), (usable - headerAt - kLeafHeaderSize) / 2);
}

/// How many cells of a page decode as rows of the store under `layout`.
std::size_t CellsThatDecode(std::string_view page, const Layout& layout, std::uint64_t pages) {
    if (page.size() < kLeafHeaderSize || static_cast<std::uint8_t>(page[0]) != kTableLeaf) return 0;
    const std::string_view cells = page.substr(0, std::min(page.size(), layout.usable));
    std::size_t decoded = 0;
    const std::size_t pointers = PointerCount(page, 0, layout.usable);
    for (std::size_t at = kLeafHeaderSize; at + 2 <= std::min(kLeafHeaderSize + 2 * pointers, cells.size()); at += 2) {
        decoded += CellAt(cells, BigEndian(cells, at, 2), layout.usable, pages) ? 1 : 0;
    }
    return decoded;
}

/// The layout under which the most cells decode as rows: the header's where it does as well as any other and the file
/// is a whole number of its pages, else the one with the smaller pages (at twice the size, every other page is
/// skipped). Nothing when no cell decodes under any. A cell whose chain begins past a cut that the header's count of
/// pages tells of still decodes.
std::optional<Layout> ChooseLayout(File& file, std::string_view header) {
    const auto inHeader = LayoutInHeader(header);
    const std::uint64_t counted = header.size() < kHeaderSize ? 0 : BigEndian(header, 28, 4);
    std::vector<Layout> layouts;
    const bool wholePages = inHeader && file.Size() % inHeader->pageSize == 0;
    if (wholePages) layouts.push_back(*inHeader);
    for (std::size_t pageSize = kSmallestPage; pageSize <= kLargestPage; pageSize *= 2) {
        layouts.push_back({pageSize, pageSize});
    }
    if (inHeader && !wholePages) layouts.push_back(*inHeader);
    std::vector<std::size_t> decoded(layouts.size(), 0);
    ForEachChunk(file, [&](std::uint64_t offset, std::string_view chunk, bool last) {
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            const std::uint64_t pages =
                std::max<std::uint64_t>((file.Size() + layouts[i].pageSize - 1) / layouts[i].pageSize, counted);
            ForEachPage(offset, chunk, last, layouts[i].pageSize, [&](std::uint64_t, std::string_view page) {
                decoded[i] += CellsThatDecode(page, layouts[i], pages);
            });
        }
    });
    const auto best = std::max_element(decoded.begin(), decoded.end());
    if (*best == 0) return std::nullopt;
    return layouts[static_cast<std::size_t>(best - decoded.begin())];
}

/// Pages by their number, read `window` pages at a time.
class Pages {
public:
    Pages(File& file, std::size_t pageSize, std::size_t window)
        : file_(file), pageSize_(pageSize), buffer_(window * pageSize, '\0') {}

    /// As much of the page as the file holds, and can be read.
    std::string_view Page(std::uint64_t number) {
        const std::uint64_t offset = (number - 1) * pageSize_;
        if (offset < held_.first || offset - held_.first >= held_.second.size()) {
            held_ = {offset, file_.Read(offset, buffer_)};
        }
        return held_.second.substr(offset - held_.first, pageSize_);
    }

private:
    File& file_;
    std::size_t pageSize_;
    std::string buffer_;
    std::pair<std::uint64_t, std::string_view> held_{};
};

/// A copy of a row, as far as it is to be believed: one on a page that the table's tree reaches, then one that is not
/// on the freelist, then the later row.
using Rank = std::tuple<bool, bool, std::int64_t>;

Rank RankOf(const StoreRow& row) {
    return {row.inTable, !row.older, row.rowid};
}

class LeafReader {
public:
    LeafReader(File& file, const Layout& layout)
        : file_(file),
          layout_(layout),
          pages_((file.Size() + layout.pageSize - 1) / layout.pageSize),
          freed_(pages_ + 1, false),
          inTable_(pages_ + 1, false),
          spent_(pages_ + 1, false),
          next_(pages_ + 1, 0),
          reach_(pages_ + 1, 0),
          single_(file, layout.pageSize, 1),
          chain_(file, layout.pageSize, kChainWindow) {}

    /// The pages on the freelist, trunks and leaves, from the first trunk that the header names: no part of any
    /// table, though they may hold older rows.
    void MarkFreedPages(std::string_view header) {
        if (header.size() < kHeaderSize) return;
        for (std::uint64_t trunk = BigEndian(header, 32, 4); trunk > 1 && trunk <= pages_ && !freed_[trunk];) {
            freed_[trunk] = true;
            const std::string_view page = single_.Page(trunk);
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

    /// The leaves of the table whose root the schema on page 1 names `table`. A store's schema fits on that page.
    void MarkTable(std::string_view table) {
        const std::uint64_t root = RootOf(single_.Page(1), table);
        // Each page is taken in once, whatever a damaged page says, so that the walk costs no more than the file.
        std::vector<bool> walked(pages_ + 1, false);
        std::vector<std::uint64_t> next;
        const auto walk = [&](std::uint64_t number) {
            if (number < 2 || number > pages_ || walked[number]) return;
            walked[number] = true;
            next.push_back(number);
        };
        for (walk(root); !next.empty();) {
            const std::uint64_t number = next.back();
            next.pop_back();
            const std::string_view page = single_.Page(number);
            if (page.size() < kInteriorHeaderSize || static_cast<std::uint8_t>(page[0]) != kTableInterior) {
                inTable_[number] = !page.empty() && static_cast<std::uint8_t>(page[0]) == kTableLeaf;
                continue;
            }
            const std::size_t usable = std::min(page.size(), layout_.usable);
            walk(BigEndian(page, 8, 4));
            const std::size_t cells = std::min(BigEndian(page, 3, 2), (usable - kInteriorHeaderSize) / 2);
            for (std::size_t at = kInteriorHeaderSize; at < kInteriorHeaderSize + 2 * cells; at += 2) {
                if (const std::size_t cell = BigEndian(page, at, 2); cell + 4 <= usable) walk(BigEndian(page, cell, 4));
            }
        }
    }

    std::map<std::string, StoreRow, std::less<>> ReadAll() {
        ForEachChunk(file_, [&](std::uint64_t offset, std::string_view chunk, bool last) {
            ForEachPage(offset, chunk, last, layout_.pageSize, [&](std::uint64_t number, std::string_view page) {
                ReadLeaf(number, page);
                NoteOverflow(number, page);
            });
        });
        MeasureChains();
        // The long rows last, the better copies first, so that a page that two chains share serves the better one.
        std::stable_sort(long_.begin(), long_.end(),
                         [](const LongRow& a, const LongRow& b) { return RankOf(a.row) > RankOf(b.row); });
        for (LongRow& row : long_) {
            if (row.shape.headerSize + row.shape.keyLength <= row.payload.size()) {
                const auto key = std::string_view(row.payload).substr(row.shape.headerSize, row.shape.keyLength);
                if (const auto found = rows_.find(key);
                    found != rows_.end() && RankOf(found->second) >= RankOf(row.row)) {
                    continue;
                }
            }
            // A chain too short for the row is not walked, so that it spends no page that a worse copy's chain
            // needs. One that a better copy's pages cut short is, once, as pages walked are spent.
            if (reach_[row.overflow] < row.size - row.payload.size()) continue;
            std::string payload = std::move(row.payload);
            if (FollowOverflow(row.overflow, row.size, payload)) Keep(std::move(payload), row.shape, row.row);
        }
        long_.clear();
        reach_ = {};
        next_ = {};
        return std::move(rows_);
    }

private:
    /// A row that overflows its leaf, until its chain is followed: its payload holds the leaf's part.
    struct LongRow {
        StoreRow row;
        RowShape shape;
        std::string payload;
        std::uint64_t size = 0;
        std::uint64_t overflow = 0;
    };

    /// The root page of `table` in a schema whose page is `page`; 0 when it is not there.
    [[nodiscard]] std::uint64_t RootOf(std::string_view page, std::string_view table) const {
        if (page.size() < kHeaderSize + kLeafHeaderSize || static_cast<std::uint8_t>(page[kHeaderSize]) != kTableLeaf) {
            return 0;
        }
        const std::string_view cells = page.substr(0, std::min(page.size(), layout_.usable));
        const std::size_t pointers = std::min(PointerCount(page, kHeaderSize, layout_.usable),
                                              (cells.size() - kHeaderSize - kLeafHeaderSize) / 2);
        for (std::size_t i = 0; i < pointers; ++i) {
            std::size_t at = BigEndian(page, kHeaderSize + kLeafHeaderSize + 2 * i, 2);
            const auto size = ReadVarint(cells, at);
            const auto rowid = ReadVarint(cells, at);
            if (!size || !rowid || *size > cells.size() - std::min(at, cells.size())) continue;
            // Type, name, table name, root page and text of one thing of the schema.
            const std::string_view record = cells.substr(at, *size);
            std::size_t header = 0;
            const auto headerSize = ReadVarint(record, header);
            std::array<std::uint64_t, 5> types{};
            for (auto& type : types) type = ReadVarint(record, header).value_or(0);
            if (!headerSize || header > *headerSize) continue;
            std::array<std::string_view, 4> values;
            std::size_t body = *headerSize;
            for (std::size_t field = 0; field < values.size(); ++field) {
                const auto length = ValueLength(types[field]);
                if (!length || *length > record.size() - std::min(body, record.size())) break;
                values[field] = record.substr(body, *length);
                body += *length;
            }
            if (types[0] >= 13 && values[0] == "table" && types[3] < 13 && !values[3].empty() &&
                (values[1] == table || values[2] == table)) {
                return static_cast<std::uint64_t>(WideValue(types[3], values[3]));
            }
        }
        return 0;
    }

    /// Reads each cell that the page's pointers name once, judged by itself, as the page's header may be damaged: the
    /// cell count is bounded by the page, and two cells may not share a byte.
    void ReadLeaf(std::uint64_t number, std::string_view page) {
        if (page.size() < kLeafHeaderSize || static_cast<std::uint8_t>(page[0]) != kTableLeaf) return;
        const std::string_view cells = page.substr(0, std::min(page.size(), layout_.usable));
        found_.clear();
        const std::size_t pointers = PointerCount(page, 0, layout_.usable);
        for (std::size_t at = kLeafHeaderSize; at + 2 <= std::min(kLeafHeaderSize + 2 * pointers, cells.size());
             at += 2) {
            if (auto cell = CellAt(cells, BigEndian(cells, at, 2), layout_.usable, pages_)) found_.push_back(*cell);
        }
        std::sort(found_.begin(), found_.end(), [](const Cell& a, const Cell& b) { return a.start < b.start; });
        std::size_t taken = 0;
        for (const Cell& cell : found_) {
            if (cell.start < taken) continue;
            taken = cell.end;
            spent_[number] = true;
            const StoreRow row{.rowid = cell.rowid, .older = freed_[number], .inTable = inTable_[number]};
            if (cell.overflow == 0) {
                Keep(std::string(cells.substr(cell.payload, cell.local)), cell.shape, row);
            } else {
                long_.push_back(
                    {row, cell.shape, std::string(cells.substr(cell.payload, cell.local)), cell.size, cell.overflow});
            }
        }
    }

    /// What a chain of overflow pages needs of a page that is not a leaf: the number of the next, and its part.
    void NoteOverflow(std::uint64_t number, std::string_view page) {
        if (spent_[number] || page.size() < 4) return;
        next_[number] = static_cast<std::uint32_t>(BigEndian(page, 0, 4));
        reach_[number] = std::min(page.size(), layout_.usable) - 4;
    }

    /// Turns each page's part into the bytes that a chain from it holds before it ends, loops, leaves the file, or
    /// runs into a leaf or a page that the file cuts short, as the pages' numbers of the next say: each page is
    /// measured once.
    void MeasureChains() {
        const std::uint64_t full = layout_.usable - 4;
        enum : std::uint8_t { kUnmeasured, kOnThisWalk, kMeasured };
        std::vector<std::uint8_t> state(pages_ + 1, kUnmeasured);
        std::vector<std::uint64_t> walk;
        for (std::uint64_t start = 2; start <= pages_; ++start) {
            std::uint64_t number = start;
            bool ended = false;
            while (state[number] == kUnmeasured) {
                state[number] = kOnThisWalk;
                walk.push_back(number);
                const std::uint64_t next = next_[number];
                if (reach_[number] < full || next < 2 || next > pages_ || spent_[next]) {
                    ended = true;
                    break;
                }
                number = next;
            }
            std::uint64_t beyond = 0;  // What the chain holds past the walk's last page.
            if (!ended && state[number] == kOnThisWalk) {
                // A loop: a chain that enters it holds each of its pages once, and then comes back to a spent one.
                const auto loop = std::find(walk.begin(), walk.end(), number);
                beyond = static_cast<std::uint64_t>(walk.end() - loop) * full;
                for (auto page = loop; page != walk.end(); ++page) reach_[*page] = beyond;
                for (auto page = loop; page != walk.end(); ++page) state[*page] = kMeasured;
                walk.erase(loop, walk.end());
            } else if (!ended) {
                beyond = reach_[number];
            }
            for (auto page = walk.rbegin(); page != walk.rend(); ++page) {
                reach_[*page] += beyond;
                beyond = reach_[*page];
                state[*page] = kMeasured;
            }
            walk.clear();
        }
    }

    /// Appends the rest of a payload of `size` bytes from its chain of overflow pages; false when the chain ends,
    /// loops, leaves the file or reaches a page that has served already, first. Each page that it reads is spent.
    bool FollowOverflow(std::uint64_t next, std::uint64_t size, std::string& payload) {
        if (next < 2 || next > pages_ || spent_[next]) return false;
        payload.reserve(size);
        while (payload.size() < size) {
            if (next < 2 || next > pages_ || spent_[next]) return false;
            spent_[next] = true;
            const std::string_view page = chain_.Page(next);
            const std::size_t part = std::min<std::uint64_t>(layout_.usable - 4, size - payload.size());
            if (page.size() < 4 + part) return false;
            payload.append(page.substr(4, part));
            next = BigEndian(page, 0, 4);
        }
        return true;
    }

    /// Keeps a record of exactly two values, a text key and a text or an integer, if it is the best copy so far.
    void Keep(std::string&& record, const RowShape& shape, const StoreRow& copy) {
        const std::string_view key = std::string_view(record).substr(shape.headerSize, shape.keyLength);
        auto entry = rows_.find(key);
        if (entry == rows_.end()) {
            entry = rows_.emplace(std::string(key), StoreRow{}).first;
        } else if (RankOf(entry->second) >= RankOf(copy)) {
            return;
        }
        StoreRow& row = entry->second;
        const std::size_t at = shape.headerSize + shape.keyLength;
        if (shape.valueType >= 13) {
            row.value = std::move(record.erase(0, at));  // A long text is not copied again.
        } else {
            // Cut to an `int`, as the library's reader cuts it.
            row.value = static_cast<int>(WideValue(shape.valueType, std::string_view(record).substr(at)));
        }
        row.rowid = copy.rowid;
        row.older = copy.older;
        row.inTable = copy.inTable;
    }

    File& file_;
    const Layout layout_;
    const std::uint64_t pages_;
    std::vector<bool> freed_;
    std::vector<bool> inTable_;
    /// The pages that serve a kept row, or that a chain has passed through: no other chain may use them.
    std::vector<bool> spent_;
    /// Each page's number of the next page of a chain of overflow pages, as if it were one (0 for a leaf).
    std::vector<std::uint32_t> next_;
    /// The bytes of a payload that a chain from each page holds, as far as the pages tell.
    std::vector<std::uint64_t> reach_;
    Pages single_;
    Pages chain_;
    std::vector<Cell> found_;
    std::vector<LongRow> long_;
    std::map<std::string, StoreRow, std::less<>> rows_;
};

}  // namespace

StoreRows ReadStoreRows(const fs::path& path, std::string_view table, const StoreJournal& journal) {
    File file(path, journal);
    if (!file.IsOpen()) return {};
    std::string header(kHeaderSize, '\0');
    header.resize(file.Read(0, header).size());
    StoreRows read;
    if (const auto layout = ChooseLayout(file, header)) {
        LeafReader reader(file, *layout);
        reader.MarkFreedPages(header);
        reader.MarkTable(table);
        read.rows = reader.ReadAll();
    }
    read.failedRead = file.Failure();
    return read;
}

}  // namespace engine
