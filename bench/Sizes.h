#pragma once

#include <benchmark/benchmark.h>

namespace bench {

inline constexpr float kFrame = 1.0F / 60;
inline constexpr int kRowLength = 70;
inline constexpr float kSpacing = 1.1F;  ///< Between the units of a row, and between rows.
inline constexpr float kFirstColumn = -48;

/// Every case runs for these numbers of units, by the clock on the wall.
inline void ForEachArmySize(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(500)->Arg(2000)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
