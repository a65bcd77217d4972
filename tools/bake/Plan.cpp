/*
 * Does the file work behind planning and baking. A plan lists sources and queues jobs without
 * reading them; when a job runs, it reads its sources and hands the bytes to its `Output`, which
 * writes and records them. Failures to read or write are thrown as errors.
 */
#include "bake/Plan.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/platform/Files.h"

namespace bake {

void Output::Write(std::string_view name, std::string_view bytes) {
    const std::string address = fmt::format("Assets/AssetBundles/{}", name);
    const Path file = engine::PathInside(package_, address);
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw engine::Error("cannot write {}", file.string());
    }
    // Recorded only after the flush has succeeded, so a failed write leaves no new entry.
    written_[address] = {bytes.size(), engine::Sha256(bytes)};
}

std::vector<Path> Plan::Sources(std::string_view folder, std::string_view extension) const {
    return FilesBelow(Source(folder), extension);
}

void Plan::Copy(const Path& source, std::string name) {
    const auto copy = [source, name](Output& output) { output.Write(name, ReadSource(source)); };
    Add({std::move(name), {source}, copy});
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives callers the same list each time.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const Path& path) {
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) throw engine::Error("cannot read {}", path.string());
    return std::move(*bytes);
}

}  // namespace bake
