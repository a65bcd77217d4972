#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What a manifest promises of one file.
struct ManifestEntry {
    std::uint64_t size = 0;
    std::string sha256;

    bool operator==(const ManifestEntry&) const = default;
    [[nodiscard]] bool Matches(std::string_view bytes) const;
};

/// The files of one version of an asset package, by address.
struct Manifest {
    static constexpr std::string_view kFileName = "manifest.json";
    static constexpr std::string_view kVersionFileName = "version.txt";

    std::string version;
    std::map<std::string, ManifestEntry, std::less<>> files;

    /// Throws `Error` for a malformed text, and for a name that would leave the package's folder.
    [[nodiscard]] static Manifest Parse(std::string_view json);
    /// Lists what a folder holds now, as a build would.
    [[nodiscard]] static Manifest Scan(const std::filesystem::path& folder, std::string version);
};

}  // namespace engine
