#pragma once

#include <cstdint>
#include <string>

namespace test {

/// Store files made to cost a mend the most, of 4096-byte pages: page 1 holds a header and the schema of the game's
/// table with its root on page 2, and the leaves hold rows "Row000", "Row001" and so on whose values are long texts of
/// 'x'.
class HostileStore {
public:
    static constexpr std::size_t kPageSize = 4096;

    /// 16 leaves, each with one row of its own chain of overflow pages, which the leaf's cell pointers all name; or,
    /// when `oneChain`, rows that all name one chain, which takes the rest of the file.
    static std::string RepeatedCells(std::size_t bytes, bool oneChain = false) {
        const std::size_t pages = bytes / kPageSize;
        std::string file = FirstPage(pages);
        constexpr std::size_t kLeaves = 16;
        if (oneChain) {
            const std::size_t chain = pages - 1 - kLeaves;
            for (std::size_t leaf = 0; leaf < kLeaves; ++leaf) file += RepeatingLeaf(Cell(leaf, chain, 2 + kLeaves));
            file += Chain(chain, 2 + kLeaves);
            file.resize(bytes, '\0');
            return file;
        }
        const std::size_t chain = (pages - 1 - kLeaves) / kLeaves;
        for (std::size_t leaf = 0; leaf < kLeaves; ++leaf) {
            file += RepeatingLeaf(Cell(leaf, chain, 1 + kLeaves + leaf * chain + 1));
        }
        for (std::size_t leaf = 0; leaf < kLeaves; ++leaf) file += Chain(chain, 1 + kLeaves + leaf * chain + 1);
        file.resize(bytes, '\0');
        return file;
    }

    /// 256 rows whose cells all name one chain of overflow pages, which takes the rest of the file.
    static std::string SharedChain(std::size_t bytes) {
        const std::size_t pages = bytes / kPageSize;
        constexpr std::size_t kRows = 256;
        constexpr std::size_t kCellsInALeaf = 8;
        constexpr std::size_t kLeaves = kRows / kCellsInALeaf;
        const std::size_t chain = pages - 1 - kLeaves;
        std::string file = FirstPage(pages);
        for (std::size_t leaf = 0; leaf < kLeaves; ++leaf) {
            std::string content;
            std::string pointers;
            for (std::size_t row = leaf * kCellsInALeaf; row < (leaf + 1) * kCellsInALeaf; ++row) {
                content = Cell(row, chain, 2 + kLeaves) + content;
                pointers += Number(kPageSize - content.size(), 2);
            }
            std::string page = LeafHeader(kCellsInALeaf, kPageSize - content.size()) + pointers;
            page.resize(kPageSize - content.size(), '\0');
            file += page + content;
        }
        file += Chain(chain, 2 + kLeaves);
        file.resize(bytes, '\0');
        return file;
    }

private:
    static std::string Number(std::uint64_t value, std::size_t length) {
        std::string bytes(length, '\0');
        for (std::size_t i = length; i-- > 0; value >>= 8) bytes[i] = static_cast<char>(value & 0xFF);
        return bytes;
    }

    static std::string Varint(std::uint64_t value) {
        std::string bytes(1, static_cast<char>(value & 0x7F));
        while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
        return bytes;
    }

    static std::string FirstPage(std::size_t pages) {
        std::string page("SQLite format 3", 16);
        page += Number(kPageSize, 2) + "\x01\x01" + std::string(1, '\0') + "\x40\x20\x20";
        page.resize(28, '\0');
        page += Number(pages, 4);
        page.resize(44, '\0');
        page += Number(4, 4);  // The schema's format.
        page.resize(56, '\0');
        page += Number(1, 4);  // UTF-8.
        page.resize(100, '\0');
        const std::string sql = "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
        const std::string types =
            Varint(13 + 2 * 5) + Varint(13 + 2 * 5) + Varint(13 + 2 * 5) + Varint(1) + Varint(13 + 2 * sql.size());
        const std::string record = Varint(1 + types.size()) + types + "tablestorestore" + Number(2, 1) + sql;
        const std::string cell = Varint(record.size()) + Varint(1) + record;
        page += LeafHeader(1, kPageSize - cell.size()) + Number(kPageSize - cell.size(), 2);
        page.resize(kPageSize - cell.size(), '\0');
        return page + cell;
    }

    /// A leaf whose cell pointers, as many as it has room for, all name its one cell.
    static std::string RepeatingLeaf(const std::string& cell) {
        const std::size_t at = kPageSize - cell.size();
        std::string page = LeafHeader((at - 8) / 2, at);
        while (page.size() < at) page += Number(at, 2);
        page.resize(at, '\0');
        return page + cell;
    }

    static std::string LeafHeader(std::size_t cells, std::size_t content) {
        return "\x0D" + Number(0, 2) + Number(cells, 2) + Number(content, 2) + std::string(1, '\0');
    }

    /// A row whose payload holds the least that a cell keeps, and then exactly `chain` overflow pages from `first`.
    static std::string Cell(std::size_t row, std::size_t chain, std::size_t first) {
        constexpr std::size_t kLocal = (kPageSize - 12) * 32 / 255 - 23;
        const std::size_t size = kLocal + chain * (kPageSize - 4);
        const std::string key = "Row" + std::string(1, static_cast<char>('0' + row / 100)) +
                                static_cast<char>('0' + row / 10 % 10) + static_cast<char>('0' + row % 10);
        std::string header = Varint(13 + 2 * key.size());
        std::uint64_t value = 0;
        for (std::size_t headerSize = 2; headerSize < 8; ++headerSize) {
            value = size - headerSize - key.size();
            if (1 + header.size() + Varint(13 + 2 * value).size() == headerSize) break;
        }
        header += Varint(13 + 2 * value);
        const std::string payload = Varint(1 + header.size()) + header + key;
        return Varint(size) + Varint(row + 1) + payload + std::string(kLocal - payload.size(), 'x') + Number(first, 4);
    }

    static std::string Chain(std::size_t pages, std::size_t first) {
        std::string chain;
        for (std::size_t page = 0; page < pages; ++page) {
            chain += Number(page + 1 < pages ? first + page + 1 : 0, 4) + std::string(kPageSize - 4, 'x');
        }
        return chain;
    }
};

}  // namespace test
