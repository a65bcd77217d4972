#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>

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
    const fs::path folder = Workshop() / "open";
    std::size_t kept = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(damaged, folder / "store.db");
        state.ResumeTiming();
        engine::KeyValueStore store;
        store.Open(folder);
        state.PauseTiming();
        kept = 0;
        for (const auto& key : store.Keys()) kept += key.size() + store.GetString(key).size();
        state.ResumeTiming();
    }
    state.counters["file MB"] = static_cast<double>(fs::file_size(damaged)) / (1 << 20);
    state.counters["kept MB"] = static_cast<double>(kept) / (1 << 20);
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

}  // namespace
