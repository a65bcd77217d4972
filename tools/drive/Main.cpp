#include <cstdio>
#include <cstdlib>

#include "drive/Driver.h"

int main(int argc, char** argv) try {
    // Midnight falls at the same frame wherever the script runs.
    setenv("TZ", "UTC", 1);
    drive::Options options;
    if (const auto done = options.ReadCommandLine(argc, argv)) return *done;
    drive::Driver(std::move(options)).Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
