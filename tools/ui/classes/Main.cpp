// Generates the C++ classes of the UI packages: varantis-ui-classes ASSETS_UI SRC OUTPUT

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/CommandLine.h"
#include "ui/classes/ClassWriter.h"

namespace {

namespace fs = std::filesystem;

/// An untouched file keeps its time, so what includes it is not compiled again.
void WriteIfChanged(const fs::path& path, const std::string& text) {
    // A missing file reads as empty text, which differs from any generated file, so it gets
    // written.
    std::ostringstream present;
    present << std::ifstream(path).rdbuf();
    if (present.str() == text) return;
    fs::create_directories(path.parent_path());
    // Flushing inside the condition brings a failed write to light here, not in the destructor,
    // which would say nothing.
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void RemoveStale(const fs::path& output, const bake::GeneratedFiles& files) {
    // Gathered first and removed afterwards, since deleting entries during the walk could upset
    // the iterator.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(output)) {
        // The keys of the map use forward slashes, hence generic_string.
        if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(output).generic_string())) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& path : stale) fs::remove(path);
}

void Generate(const fs::path& assets, const fs::path& src, const fs::path& output) {
    std::vector<bake::PackageSource> packages;
    for (const fs::path& folder : bake::PackageFolders(assets)) packages.push_back(bake::PackageSource::Read(folder));

    bake::GeneratedFiles files;
    // All files are made in memory first, so an error in a layout leaves the output folder as it
    // was.
    for (const bake::PackageModel& package : bake::ModelClasses(packages, src)) bake::WriteClasses(package, files);

    // The build reads this list, to know which headers the next run may change.
    std::string headers = "set(headers\n";
    for (const auto& [path, text] : files) {
        if (path.ends_with(".h")) headers += fmt::format("    {}\n", path);
    }
    // Kept in the same map as the rest, so that RemoveStale does not take it for a leftover.
    files["Headers.cmake"] = headers + ")\n";

    // Writing comes before removing: it also creates the output folder, without which the
    // directory walk would throw.
    for (const auto& [path, text] : files) WriteIfChanged(output / path, text);
    RemoveStale(output, files);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string assets;
        std::string src;
        std::string output;
        CLI::App commandLine("Generates the C++ classes of the UI packages.", "varantis-ui-classes");
        commandLine.add_option("ASSETS_UI", assets, "The folder of the packages' layouts")->required();
        commandLine.add_option("SRC", src, "The sources, whose hand-written classes take the place of generated ones")
            ->required();
        commandLine.add_option("OUTPUT", output, "The folder of the generated classes")->required();
        // A value here is the exit code, and nothing is generated.
        if (const auto done = engine::ReadCommandLine(commandLine, argc, argv)) return *done;
        Generate(assets, src, output);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
