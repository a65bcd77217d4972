#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Manifest.h"

namespace engine {

/// The game's assets by address ("Assets/AssetBundles/..."), reached as `Instance<AssetPackage>()`.
/// `PackageUpdater` brings it up to date.
class AssetPackage {
public:
    static constexpr std::string_view kName = "DefaultPackage";

    /// Serves the package in `folder` in place of whatever was mounted. With a manifest there, it serves the files
    /// listed; without one, as in a test's own folder, whatever the folder holds.
    /// Throws `Error` when the folder is missing or its manifest is malformed.
    void Mount(const std::filesystem::path& folder);
    [[nodiscard]] bool IsMounted() const { return !folder_.empty(); }
    /// The manifest's version; empty without a manifest.
    [[nodiscard]] std::string Version() const;

    [[nodiscard]] bool Contains(std::string_view address) const;
    /// The asset's bytes; nothing when the package has no such address. Throws `Error` when no package is mounted,
    /// and `FatalError` when a file that the manifest lists is missing, cut short or changed.
    [[nodiscard]] std::optional<std::string> Read(std::string_view address) const;
    /// As `Read`, but an unknown address throws `Error` too.
    [[nodiscard]] std::string Require(std::string_view address) const;
    /// Every address that begins with `prefix`, sorted.
    [[nodiscard]] std::vector<std::string> List(std::string_view prefix) const;

    /// Throws `FatalError` for the first listed file that is missing, cut short or changed.
    void CheckFiles() const;

private:
    friend class PackageDownloader;
    friend class PackageUpdater;

    [[nodiscard]] std::filesystem::path Locate(std::string_view address) const;

    std::filesystem::path folder_;
    std::optional<Manifest> manifest_;
    /// The addresses served from a download in place of the mounted folder.
    std::map<std::string, std::filesystem::path, std::less<>> downloads_;
};

}  // namespace engine
