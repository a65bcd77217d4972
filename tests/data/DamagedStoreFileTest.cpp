#include <fmt/format.h>

#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TimeDataProxy.h"
#include "engine/platform/Files.h"
#include "support/DataTest.h"
#include "support/LateGame.h"
#include "support/StoreFile.h"

namespace test {
namespace {

/// The keys that one has and the other lacks, or that they hold differently.
std::vector<std::string> Differences(const StoreFile::Rows& kept, const StoreFile::Rows& expected) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : kept) {
        if (!expected.contains(key)) keys.push_back("kept only: " + key);
    }
    for (const auto& [key, value] : expected) {
        if (const auto found = kept.find(key); found == kept.end() || found->second != value) keys.push_back(key);
    }
    return keys;
}

class DamagedStoreFileTest : public DataTest {
protected:
    /// A late game saved into a real store four times, as a long game would be, with `extraRows` rows beside it
    /// from the first save on: the file after the first save is `earlier`, and at the end `whole`.
    void SaveLateGame(int extraRows) {
        MakeLateGame();
        engine::KeyValueStore store;
        store.Open(folder.Path());
        for (int save = 0; save < 4; ++save) {
            data::TimeDataProxy::Inst().ChangeTime(data::TimeDataProxy::Inst().GameTime() + 1);
            data::ItemDataProxy::Inst().AddItem(tables::ItemID::COIN, 1);
            for (const auto& [key, text] : Save()) store.SetString(key, text);
            if (save == 0) {
                for (int row = 0; row < extraRows; ++row) {
                    const auto key = fmt::format("Extra{:05}", row);
                    if (row % 7 == 0) {
                        store.SetInt(key, row * 1009 - 60000);
                    } else {
                        store.SetString(key, std::string(100 + row % 150, static_cast<char>('a' + row % 26)));
                    }
                }
                // Deleted at the end, so that the freelist has pages.
                store.SetString("Scratch", std::string(40000, 's'));
            }
            ASSERT_TRUE(store.Flush());
            if (save == 0) earlier = *engine::ReadFile(file);
        }
        store.DeleteKey("Scratch");
        ASSERT_TRUE(store.Flush());
        whole = *engine::ReadFile(file);
    }

    struct Damage {
        std::string name;
        std::string bytes;
        std::string sound;  ///< The file that was damaged, as it was before.
        /// How many rows of the sound file it costs every reader, where that is known.
        std::optional<std::size_t> lost;
        bool restoresTheFirstDate = false;
    };

    /// Each damage to the file, made where it hits the store's own pages.
    [[nodiscard]] std::vector<Damage> Damages() const {
        const StoreFile sound(whole);
        const std::size_t pageSize = sound.PageSize();
        const auto zeroed = [&](const std::string& bytes, std::uint32_t page) {
            return std::string(bytes).replace((page - 1) * pageSize, pageSize, pageSize, '\0');
        };
        std::vector<Damage> damages{
            {"page 1", zeroed(whole, 1), whole, 0},
            {"the root", zeroed(whole, sound.Root()), whole, 0},
        };
        for (const std::uint32_t interior : sound.PagesOfKind(5)) {
            if (interior != sound.Root()) {
                damages.push_back({"an interior page", zeroed(whole, interior), whole, 0});
                break;
            }
        }

        // The longest chain of overflow pages loops back to its start from its last page but one.
        std::vector<std::uint32_t> chain;
        for (const auto& cell : sound.Cells(whole)) {
            if (!sound.Freed().contains(cell.page) && cell.overflow.size() > chain.size()) chain = cell.overflow;
        }
        std::string looped = whole;
        const std::uint32_t start = chain.front();
        looped.replace((chain[chain.size() - 2] - 1) * pageSize, 4,
                       std::string{static_cast<char>(start >> 24), static_cast<char>(start >> 16 & 0xFF),
                                   static_cast<char>(start >> 8 & 0xFF), static_cast<char>(start & 0xFF)});
        damages.push_back({"an overflow page", looped, whole, 1});
        damages.push_back({"a cut inside the last page", whole.substr(0, whole.size() - 1), whole, std::nullopt});
        const std::uint32_t lastLeaf = sound.PagesOfKind(13).back();
        damages.push_back({"a cut through the last leaf", whole.substr(0, (lastLeaf - 1) * pageSize + pageSize / 2),
                           whole, std::nullopt});

        // A page of the freelist holds the leaf that had the first save's date, as the library leaves freed pages.
        const auto leafOf = [&](const std::string& bytes, const std::string& key) {
            const StoreFile reader(bytes);
            std::pair<std::int64_t, std::uint32_t> newest{};
            for (const auto& cell : reader.Cells(bytes)) {
                if (cell.whole && !reader.Freed().contains(cell.page) && !cell.values.empty() &&
                    cell.values[0] == StoreFile::Value(key)) {
                    newest = std::max(newest, {cell.rowid, cell.page});
                }
            }
            return newest.second;
        };
        const std::uint32_t older = leafOf(earlier, "TimeFile");
        std::string planted = whole;
        planted.replace((*sound.FreedLeaves().rbegin() - 1) * pageSize, pageSize, earlier, (older - 1) * pageSize,
                        pageSize);
        damages.push_back({"an older copy on a freed page, and page 1", zeroed(planted, 1), planted, 0});
        damages.push_back({"an older copy on a freed page, and the newer copy's leaf",
                           zeroed(planted, leafOf(whole, "TimeFile")), planted, std::nullopt, true});
        return damages;
    }

    const std::filesystem::path file = folder.Path() / "store.db";
    std::string earlier;
    std::string whole;
};

TEST_F(DamagedStoreFileTest, KeepsEveryRowThatIsWholeOnItsLeafPage) {
    int shown = 0;
    for (const int extraRows : {0, 20000}) {
        SCOPED_TRACE(fmt::format("{} extra rows", extraRows));
        std::filesystem::remove_all(folder.Path());
        SaveLateGame(extraRows);
        for (const auto& [name, bytes, sound, lost, restoresTheFirstDate] : Damages()) {
            SCOPED_TRACE(name);
            std::filesystem::remove_all(folder.Path());
            engine::WriteFileDurably(file, bytes);
            logLines.clear();
            engine::KeyValueStore mended;
            mended.Open(folder.Path());
            if (!mended.MovedAside()) {
                ADD_FAILURE() << "Taken for a sound file.";
                continue;
            }
            EXPECT_EQ(engine::ReadFile(*mended.MovedAside()), bytes);

            const StoreFile reader(sound);
            const auto expected = reader.Read(bytes);
            const auto rows = reader.Read(sound);
            const std::string now = *engine::ReadFile(file);
            const auto kept = StoreFile(now).Read(now);
            EXPECT_THAT(Differences(kept, expected), ::testing::IsEmpty());
            for (const auto& [key, value] : expected) {
                if (const auto* text = std::get_if<std::string>(&value)) {
                    EXPECT_EQ(mended.GetString(key), *text) << key;
                } else {
                    EXPECT_EQ(mended.GetInt(key), std::get<std::int64_t>(value)) << key;
                }
            }
            std::size_t missing = 0;
            for (const auto& [key, value] : rows) missing += expected.contains(key) ? 0 : 1;
            if (lost) {
                EXPECT_EQ(missing, *lost);
            }
            RecordProperty(fmt::format("case{}", ++shown),
                           fmt::format("{} rows; {}: {} kept, the reader finds {}", rows.size(), name, kept.size(),
                                       expected.size()));

            // Only there, and the player's date is that of the first save.
            const bool restored = expected.contains("TimeFile") && expected.at("TimeFile") != rows.at("TimeFile");
            EXPECT_EQ(restored, restoresTheFirstDate);
            EXPECT_EQ(restored, std::ranges::any_of(logLines, [](const std::string& line) {
                          return line.find("older copy of TimeFile") != std::string::npos;
                      }));
        }
    }
}

}  // namespace
}  // namespace test
