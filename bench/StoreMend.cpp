#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/HostileStore.h"

namespace {

namespace fs = std::filesystem;

/// Where the damaged files are made once and kept, so that a run for its peak memory does only the mend.
fs::path Workshop() {
    return fs::temp_directory_path() / "varantis-store-mend";
}

/// The store of 2,800 values of 100 KB that a long game of some other kind might leave, with page 1 zeroed.
std::string LargeStore(const fs::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection,
                 "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2800) "
                 "INSERT INTO store SELECT printf('Value%04d', i), replace(hex(zeroblob(50000)), '0', 'x') FROM n",
                 nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    return std::string(4096, '\0') + engine::ReadFile(file)->substr(4096);
}

/// Copies each of `files` into a folder of its own under the name paired with it, and times one `KeyValueStore::Open`
/// of that folder an iteration; `look` sees the store after each, untimed.
void TimeOpen(benchmark::State& state, const std::vector<std::pair<fs::path, std::string>>& files,
              const std::function<void(const engine::KeyValueStore&)>& look) {
    const fs::path folder = Workshop() / "open";
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [from, name] : files) fs::copy_file(from, folder / name);
        state.ResumeTiming();
        engine::KeyValueStore store;
        store.Open(folder);
        state.PauseTiming();
        look(store);
        state.ResumeTiming();
    }
}

/// The bytes of the keys and the values that the store holds.
std::size_t Held(const engine::KeyValueStore& store) {
    std::size_t held = 0;
    for (const auto& key : store.Keys()) held += key.size() + store.GetString(key).size();
    return held;
}

double Megabytes(std::uintmax_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

/// One `KeyValueStore::Open` of a damaged file of this kind, which it mends; `megabytes` of the hostile kinds.
void StoreMend(benchmark::State& state, const std::string& kind) {
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const fs::path damaged = Workshop() / fmt::format("{}-{}.db", kind, megabytes);
    if (!fs::exists(damaged)) {
        fs::create_directories(Workshop());
        if (kind == "large") {
            engine::WriteFileDurably(damaged, LargeStore(Workshop() / "large-sound.db"));
        } else {
            const std::size_t bytes = megabytes << 20;
            engine::WriteFileDurably(damaged, kind == "shared"
                                                  ? test::HostileStore::SharedChain(bytes)
                                                  : test::HostileStore::RepeatedCells(bytes, kind == "one_chain"));
        }
    }
    std::size_t kept = 0;
    TimeOpen(state, {{damaged, "store.db"}}, [&](const engine::KeyValueStore& store) { kept = Held(store); });
    state.counters["file MB"] = Megabytes(fs::file_size(damaged));
    state.counters["kept MB"] = Megabytes(kept);
}

/// One ordinary `KeyValueStore::Open` of the large store before its page 1 is zeroed.
void StoreOpen(benchmark::State& state) {
    const fs::path sound = Workshop() / "large-sound.db";
    if (!fs::exists(sound)) {
        fs::create_directories(Workshop());
        LargeStore(sound);  // Which makes the file, and gives it with page 1 zeroed.
    }
    std::size_t kept = 0;
    TimeOpen(state, {{sound, "store.db"}}, [&](const engine::KeyValueStore& store) { kept = Held(store); });
    state.counters["file MB"] = Megabytes(fs::file_size(sound));
    state.counters["kept MB"] = Megabytes(kept);
}

/// A store of 4,000 values of 1 KB, and the journal of a next save that rewrites a quarter of them, as a crash leaves
/// the two while the library has written part of the save into the file; the journal's count of the pages before the
/// save (its bytes 16 to 19) then says 2^31. The journal is kept under a name of its own, so that nothing that opens
/// the file writes it back.
void CutSave(const fs::path& file, const fs::path& journal) {
    const fs::path source = Workshop() / "cut" / "store.db";
    fs::remove_all(source.parent_path());
    fs::create_directories(source.parent_path());
    sqlite3* connection = nullptr;
    sqlite3_open(source.c_str(), &connection);
    sqlite3_exec(connection,
                 "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                 "INSERT INTO store SELECT printf('Value%04d', i), replace(hex(zeroblob(500)), '0', 'x') FROM n",
                 nullptr, nullptr, nullptr);
    // A cache of two pages, so that the library writes the save into the file long before its end.
    sqlite3_exec(connection,
                 "PRAGMA synchronous = EXTRA; PRAGMA secure_delete = ON; PRAGMA cache_size = 2; BEGIN;"
                 "UPDATE store SET value = replace(value, 'x', 'y') WHERE key <= 'Value1000'",
                 nullptr, nullptr, nullptr);
    std::string cut = *engine::ReadFile(fs::path(source) += "-journal");
    cut.replace(16, 4, std::string("\x80\0\0\0", 4));
    engine::WriteFileDurably(file, *engine::ReadFile(source));
    engine::WriteFileDurably(journal, cut);
    sqlite3_close(connection);
    fs::remove_all(source.parent_path());
}

/// One `KeyValueStore::Open` of a store and the journal of a save that a crash cut off, whose header lies: both are
/// kept aside as they were, and the store is mended from the two.
void StoreMendJournal(benchmark::State& state) {
    const fs::path file = Workshop() / "journal-1.db";
    const fs::path journal = Workshop() / "journal-1.journal";
    if (!fs::exists(journal)) {
        fs::create_directories(Workshop());
        CutSave(file, journal);
    }
    std::size_t kept = 0;
    std::size_t keptAside = 0;
    TimeOpen(state, {{file, "store.db"}, {journal, "store.db-journal"}}, [&](const engine::KeyValueStore& store) {
        kept = Held(store);
        keptAside = 0;
        if (const auto& aside = store.MovedAside()) {
            keptAside += engine::ReadFile(*aside) == engine::ReadFile(file);
            keptAside += engine::ReadFile(fs::path(*aside) += "-journal") == engine::ReadFile(journal);
        }
    });
    state.counters["file MB"] = Megabytes(fs::file_size(file));
    state.counters["journal MB"] = Megabytes(fs::file_size(journal));
    state.counters["kept MB"] = Megabytes(kept);
    state.counters["kept aside"] = static_cast<double>(keptAside);
}

/// One mend a run, so that the peak memory of a run is that of one mend.
void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

/// The hostile kinds, at 4 and at 16 MB, to show that the cost grows with the file.
void Hostile(benchmark::internal::Benchmark* run) {
    Once(run->Arg(4)->Arg(16));
}

BENCHMARK_CAPTURE(StoreMend, repeated, std::string("repeated"))->Apply(Hostile);
BENCHMARK_CAPTURE(StoreMend, shared, std::string("shared"))->Apply(Hostile);
BENCHMARK_CAPTURE(StoreMend, one_chain, std::string("one_chain"))->Apply(Hostile);
BENCHMARK_CAPTURE(StoreMend, large, std::string("large"))->Arg(281)->Apply(Once);
BENCHMARK(StoreOpen)->Name("StoreOpen/large/281")->Apply(Once);
BENCHMARK(StoreMendJournal)->Name("StoreMend/journal/1")->Apply(Once);

}  // namespace
