#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace test {

/// Reads the store's file as tests see it, apart from the game's own reader: the page size, the freed pages and the
/// leaves of the table come from a sound copy of the file, and then every cell of every table leaf of a damaged copy is
/// decoded on its own.
class StoreFile {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Rows = std::map<std::string, Value>;

    /// A row's cell, where it is and what it holds.
    struct Cell {
        std::uint32_t page = 0;
        std::int64_t rowid = 0;
        std::vector<std::optional<Value>> values;  ///< Empty for a value of another kind (null, real, blob).
        std::vector<std::uint32_t> overflow;       ///< The pages that its payload spills onto.
        std::size_t firstOverflowAt = 0;           ///< Where in the file it names the first of them.
        bool whole = false;                        ///< Its payload is all there and its record decodes.
    };

    explicit StoreFile(std::string sound) : sound_(std::move(sound)) {
        pageSize_ = Number(sound_, 16, 2) == 1 ? 65536 : Number(sound_, 16, 2);
        usable_ = pageSize_ - Number(sound_, 20, 1);
        for (std::uint32_t trunk = Number(sound_, 32, 4); trunk != 0; trunk = Number(Page(sound_, trunk), 0, 4)) {
            freed_.insert(trunk);
            const std::string_view page = Page(sound_, trunk);
            for (std::uint32_t i = 0; i < Number(page, 4, 4); ++i) freedLeaves_.insert(Number(page, 8 + 4 * i, 4));
        }
        freed_.insert(freedLeaves_.begin(), freedLeaves_.end());
        for (std::vector<std::uint32_t> next{Root()}; !next.empty();) {
            const std::uint32_t number = next.back();
            next.pop_back();
            const std::string_view page = Page(sound_, number);
            if (Byte(page, 0) == 13) tableLeaves_.insert(number);
            if (Byte(page, 0) != 5) continue;
            next.push_back(Number(page, 8, 4));
            for (std::uint32_t i = 0; i < Number(page, 3, 2); ++i)
                next.push_back(Number(page, Number(page, 12 + 2 * i, 2), 4));
        }
    }

    [[nodiscard]] std::size_t PageSize() const { return pageSize_; }
    /// The pages of the sound copy's freelist.
    [[nodiscard]] const std::set<std::uint32_t>& Freed() const { return freed_; }
    /// Those of them that hold no list of the others.
    [[nodiscard]] const std::set<std::uint32_t>& FreedLeaves() const { return freedLeaves_; }

    /// The page with this number, as much of it as `file` holds.
    [[nodiscard]] std::string_view Page(std::string_view file, std::uint32_t number) const {
        const std::size_t start = (number - 1) * pageSize_;
        return start < file.size() ? file.substr(start, pageSize_) : std::string_view();
    }

    /// The numbers of the sound copy's pages whose b-tree header says `kind` (5 for a table's interior page, 13 for its
    /// leaf), page 1 included, with a page of the freelist left out.
    [[nodiscard]] std::vector<std::uint32_t> PagesOfKind(std::uint8_t kind) const {
        std::vector<std::uint32_t> pages;
        for (std::uint32_t page = 1; page <= sound_.size() / pageSize_; ++page) {
            if (!freed_.contains(page) && Byte(Page(sound_, page), page == 1 ? 100 : 0) == kind) pages.push_back(page);
        }
        return pages;
    }

    /// The page of the table's root, or of its index's (of the kind "index"), from the sound copy's schema.
    [[nodiscard]] std::uint32_t Root(const std::string& kind = "table") const {
        for (const Cell& cell : CellsOfPage(sound_, 1)) {
            if (cell.values.size() == 5 && cell.values[0] == Value(kind) &&
                cell.values[2] == Value(std::string("store"))) {
                return static_cast<std::uint32_t>(std::get<std::int64_t>(*cell.values[3]));
            }
        }
        return 0;
    }

    /// The leaves that a walk of the sound copy's table from its root reaches.
    [[nodiscard]] const std::set<std::uint32_t>& TableLeaves() const { return tableLeaves_; }

    /// Every cell on the table leaves of `file` (page 1 holds the schema, and is left out).
    [[nodiscard]] std::vector<Cell> Cells(const std::string& file) const {
        std::vector<Cell> cells;
        for (std::uint32_t page = 2; (page - 1) * pageSize_ < file.size(); ++page) {
            for (Cell& cell : CellsOfPage(file, page)) cells.push_back(std::move(cell));
        }
        return cells;
    }

    /// The newest whole copy of each row of two values, a text and a text or an integer: one on the `table` leaves
    /// wins, then one off the `freed` pages, then the larger rowid.
    [[nodiscard]] Rows Read(const std::string& file, const std::set<std::uint32_t>& freed,
                            const std::set<std::uint32_t>& table) const {
        using Age = std::tuple<bool, bool, std::int64_t>;
        std::map<std::string, std::pair<Age, Value>> newest;
        for (const Cell& cell : Cells(file)) {
            if (!cell.whole || cell.values.size() != 2 || !cell.values[0] || !cell.values[1] ||
                !std::holds_alternative<std::string>(*cell.values[0])) {
                continue;
            }
            const Age age{table.contains(cell.page), !freed.contains(cell.page), cell.rowid};
            const auto [entry, added] =
                newest.try_emplace(std::get<std::string>(*cell.values[0]), age, *cell.values[1]);
            if (!added && entry->second.first < age) entry->second = {age, *cell.values[1]};
        }
        Rows rows;
        for (const auto& [key, found] : newest) rows[key] = found.second;
        return rows;
    }

    /// As `Read`, with the sound copy's freelist and table.
    [[nodiscard]] Rows Read(const std::string& file) const { return Read(file, freed_, tableLeaves_); }

private:
    static std::uint32_t Number(std::string_view bytes, std::size_t at, std::size_t length) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < length; ++i) value = value << 8 | Byte(bytes, at + i);
        return value;
    }

    static std::uint8_t Byte(std::string_view bytes, std::size_t at) {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
    }

    /// Fails past the end of `bytes`.
    static std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
        std::uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= bytes.size()) return std::nullopt;
            const std::uint8_t byte = Byte(bytes, at++);
            if (i == 8) return value << 8 | byte;
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        return std::nullopt;
    }

    std::vector<Cell> CellsOfPage(const std::string& file, std::uint32_t number) const {
        const std::string_view page = Page(file, number);
        const std::size_t header = number == 1 ? 100 : 0;
        std::vector<Cell> cells;
        if (Byte(page, header) != 13) return cells;
        for (std::uint32_t i = 0; i < Number(page, header + 3, 2); ++i) {
            Cell cell{.page = number};
            Decode(file, page.substr(0, std::min(page.size(), usable_)), Number(page, header + 8 + 2 * i, 2), cell);
            cells.push_back(std::move(cell));
        }
        return cells;
    }

    void Decode(const std::string& file, std::string_view page, std::size_t at, Cell& cell) const {
        const auto size = Varint(page, at);
        const auto rowid = Varint(page, at);
        if (!size || !rowid) return;
        cell.rowid = static_cast<std::int64_t>(*rowid);
        // The part kept in the cell itself, as the format defines it for a table leaf.
        const std::size_t maxLocal = usable_ - 35;
        const std::size_t minLocal = (usable_ - 12) * 32 / 255 - 23;
        std::size_t local = *size;
        if (*size > maxLocal) {
            local = minLocal + (*size - minLocal) % (usable_ - 4);
            if (local > maxLocal) local = minLocal;
        }
        if (at + local > page.size()) return;
        std::string payload(page.substr(at, local));
        if (local < *size) {
            if (at + local + 4 > page.size()) return;
            cell.firstOverflowAt = (cell.page - 1) * pageSize_ + at + local;
            std::uint32_t next = Number(page, at + local, 4);
            while (payload.size() < *size) {
                const std::string_view overflow = Page(file, next);
                const std::size_t take = std::min<std::size_t>(usable_ - 4, *size - payload.size());
                const bool seen = std::find(cell.overflow.begin(), cell.overflow.end(), next) != cell.overflow.end();
                if (next == 0 || seen || overflow.size() < 4 + take) return;
                cell.overflow.push_back(next);
                payload += overflow.substr(4, take);
                next = Number(overflow, 0, 4);
            }
        }
        cell.whole = Record(payload, cell.values);
    }

    static bool Record(std::string_view payload, std::vector<std::optional<Value>>& values) {
        std::size_t at = 0;
        const auto headerSize = Varint(payload, at);
        if (!headerSize || *headerSize > payload.size()) return false;
        std::vector<std::uint64_t> types;
        while (at < *headerSize) {
            const auto type = Varint(payload, at);
            if (!type) return false;
            types.push_back(*type);
        }
        std::size_t body = *headerSize;
        for (const std::uint64_t type : types) {
            static constexpr std::size_t kLengths[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            const std::size_t length = type >= 12 ? (type - 12) / 2 : type < 10 ? kLengths[type] : 0;
            if (type == 10 || type == 11 || body + length > payload.size()) return false;
            const std::string_view bytes = payload.substr(body, length);
            body += length;
            if (type >= 13 && type % 2 == 1) {
                values.emplace_back(std::string(bytes));
            } else if ((type >= 1 && type <= 6) || type == 8 || type == 9) {
                std::int64_t number = type == 9 ? 1 : 0;
                if (type <= 6) number = static_cast<std::int8_t>(bytes[0]);
                for (std::size_t i = 1; type <= 6 && i < length; ++i) {
                    number = number * 256 + static_cast<std::uint8_t>(bytes[i]);
                }
                values.emplace_back(number);
            } else {
                values.emplace_back();
            }
        }
        return body == payload.size();
    }

    std::string sound_;
    std::size_t pageSize_ = 0;
    std::size_t usable_ = 0;
    std::set<std::uint32_t> freed_;
    std::set<std::uint32_t> freedLeaves_;
    std::set<std::uint32_t> tableLeaves_;
};

}  // namespace test
