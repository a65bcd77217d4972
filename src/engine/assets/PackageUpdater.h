#pragma once

#include <chrono>
#include <string>

#include "engine/assets/Manifest.h"
#include "engine/assets/PackageDownloader.h"
#include "engine/assets/PackageSource.h"
#include "engine/core/Task.h"

namespace engine {

/// The steps that bring `Instance<AssetPackage>()` up to date, to be taken in this order. Each lasts at least a frame
/// and throws `Error` when it fails, leaving the package usable.
class PackageUpdater {
public:
    explicit PackageUpdater(PackageSource source) : source_(std::move(source)) {}

    /// Mounts the shipped package. A failure here is held back until `RequestVersion`.
    Task<> Initialize();
    /// The newest version that the source has.
    Task<std::string> RequestVersion(std::chrono::seconds timeout);
    /// Switches the package to that version's manifest. Until a file is downloaded, the device's older one stands in.
    Task<> UpdateManifest(std::string version, std::chrono::seconds timeout);
    /// For every file that the manifest needs and the device lacks.
    [[nodiscard]] PackageDownloader CreateDownloader(DownloadLimits limits) const;

private:
    /// One of the package's own two files: from the servers in host mode, otherwise from the shipped folder.
    Task<std::string> Fetch(std::string name, std::chrono::seconds timeout);
    void AdoptServerManifest(Manifest manifest);

    PackageSource source_;
    std::string initializationError_;
    Manifest lacking_;
};

}  // namespace engine
