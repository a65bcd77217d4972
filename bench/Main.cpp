#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <span>

#include "engine/core/CommandLine.h"

namespace {

void PrintHelp() {
    fmt::print("Times the game's busiest work: see docs/performance.md.\nUsage: varantis-bench [OPTIONS]\n\n");
    benchmark::PrintDefaultHelp();
}

}  // namespace

// The library's own main, but that a wrong command line is told in one line and ends as in every other program.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv, PrintHelp);
    if (argc > 1) {
        const std::span unknown(argv + 1, static_cast<std::size_t>(argc - 1));
        fmt::print(stderr, "The following arguments were not expected: {} (see --help).\n", fmt::join(unknown, " "));
        return engine::kWrongCommandLine;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
