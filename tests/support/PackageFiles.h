#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace test {

/// Bytes by name.
using FileSet = std::map<std::string, std::string>;

/// The files together with the version file and the manifest that make them a package.
inline FileSet AsPackage(const std::string& version, FileSet files) {
    std::vector<std::string> entries;
    for (const auto& [name, bytes] : files) {
        entries.push_back(fmt::format(R"({{"name":{},"size":{},"sha256":"{}"}})", engine::QuoteJson(name), bytes.size(),
                                      engine::Sha256(bytes)));
    }
    files["manifest.json"] = fmt::format(R"({{"version":"{}","files":[{}]}})", version, fmt::join(entries, ","));
    files["version.txt"] = version + "\n";
    return files;
}

inline void WriteFiles(const std::filesystem::path& folder, const FileSet& files) {
    for (const auto& [name, bytes] : files) engine::WriteFileDurably(folder / name, bytes);
}

}  // namespace test
