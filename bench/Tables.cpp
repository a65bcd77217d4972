/*
 * Times the building of the whole set of tables. The package is mounted once, before the timing,
 * and each iteration builds a fresh DicManager and destroys it again, so the measured time
 * includes both.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/platform/Application.h"
#include "engine/scene/Runtime.h"
#include "tables/DicManager.h"

namespace {

/// Reads, parses and resolves the thirty shipped tables, as the boot does.
void LoadTables(benchmark::State& state) {
    const engine::Runtime runtime;
    engine::Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());
    for ([[maybe_unused]] const auto iteration : state) {
        const tables::DicManager tables(&tables::DicManager::LoadByteBuf);
        // Keeps the compiler from dropping work whose result nothing else uses.
        benchmark::DoNotOptimize(tables.LevelDicTable().DataList().data());
    }
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
