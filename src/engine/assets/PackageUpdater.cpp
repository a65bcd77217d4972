/*
 * Brings the shared AssetPackage up to date in steps: Initialize mounts the built-in folder,
 * RequestVersion gets the version, UpdateManifest fetches and adopts the matching manifest, and
 * CreateDownloader takes the files found lacking. Host mode fetches from the servers, while other
 * modes use the built-in folder; simulation skips fetching and works from a scan. Until a lacking
 * file arrives, the package keeps serving an older copy if the device has one.
 */
#include "engine/assets/PackageUpdater.h"

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

namespace engine {

namespace {

constexpr std::string_view kSimulatedVersion = "simulated";
constexpr std::size_t kLongestVersion = 128;

/// The version is shown and logged, so a server's error page must not pass for one.
std::string ParseVersion(std::string text) {
    // For "1.4\r\n" the last kept character is at 2, so erasing starts at 3. For a blank text npos
    // + 1 wraps to 0 and everything goes.
    text.erase(text.find_last_not_of(" \r\n") + 1);
    if (text.size() > kLongestVersion || !IsSafeRelativeName(text)) throw Error("The package's version is unreadable");
    return text;
}

}  // namespace

Task<> PackageUpdater::Initialize() {
    initializationError_.clear();
    try {
        auto& package = Instance<AssetPackage>();
        package.Mount(source_.builtInFolder);
        // Replaces whatever manifest Mount read with one of the files as they are now, so edited
        // assets pass their checks.
        if (source_.mode == PlayMode::EditorSimulate) {
            package.manifest_ = Manifest::Scan(source_.builtInFolder, std::string(kSimulatedVersion));
        }
    } catch (const Error& error) {
        // Kept instead of thrown: RequestVersion raises it as its own failure. Clearing it above
        // lets Initialize be run again.
        initializationError_ = error.what();
    }
    co_await NextFrame();
}

Task<std::string> PackageUpdater::RequestVersion(std::chrono::seconds timeout) {
    co_await NextFrame();
    if (!initializationError_.empty()) throw Error(initializationError_);
    if (source_.mode == PlayMode::EditorSimulate) co_return Instance<AssetPackage>().Version();
    auto fetch = Fetch(std::string(Manifest::kVersionFileName), timeout);
    std::string text = co_await fetch;
    co_return ParseVersion(std::move(text));
}

Task<> PackageUpdater::UpdateManifest(std::string version, std::chrono::seconds timeout) {
    co_await NextFrame();
    // Cleared before anything can fail, so a downloader created afterwards never gets the list of
    // an earlier update.
    lacking_ = {};
    if (source_.mode == PlayMode::EditorSimulate) co_return;
    auto fetch = Fetch(std::string(Manifest::kFileName), timeout);
    const std::string text = co_await fetch;
    Manifest manifest = Manifest::Parse(text);
    // The version and the manifest come from separate requests, between which the server's content
    // may change.
    if (manifest.version != version) throw Error("The manifest is not that of version {}", version);
    if (source_.mode == PlayMode::Host) {
        // Comes before the adoption, so if the write throws, the package keeps its current
        // manifest.
        WriteFileDurably(source_.downloadFolder / Manifest::kVersionFileName, version);
        AdoptServerManifest(std::move(manifest));
    } else {
        // Here the fetched manifest serves only for the version check; the files are verified
        // against the one already mounted.
        Instance<AssetPackage>().CheckFiles();
    }
}

PackageDownloader PackageUpdater::CreateDownloader(DownloadLimits limits) const {
    return {source_, lacking_, limits};
}

Task<std::string> PackageUpdater::Fetch(std::string name, std::chrono::seconds timeout) {
    if (source_.mode != PlayMode::Host) {
        auto bytes = ReadFile(source_.builtInFolder / name);
        if (!bytes) throw Error("The asset package has no {}", name);
        co_return std::move(*bytes);
    }
    for (int attempt = 0;; ++attempt) {
        const HttpRequest request(JoinUrl(source_.ServerFor(attempt), name), timeout);
        auto done = WaitUntil([&] { return request.IsDone(); });
        co_await done;
        if (request.Response().Ok()) co_return request.Response().body;
        // At most two attempts: 0 asks the default server and 1 the fallback. If both are the same
        // server, the first failure is final.
        if (attempt > 0 || source_.fallbackServer == source_.defaultServer) throw Error(request.Response().error);
    }
}

void PackageUpdater::AdoptServerManifest(Manifest manifest) {
    auto& package = Instance<AssetPackage>();
    const Manifest shipped = package.manifest_.value_or(Manifest());
    package.downloads_.clear();
    std::vector<std::string> absent;
    for (auto& [name, entry] : manifest.files) {
        const auto shippedFile = source_.isShipped(name) ? shipped.files.find(name) : shipped.files.end();
        const bool isShipped = shippedFile != shipped.files.end();
        // The mounted folder already holds this very content, so neither a download nor a path is
        // needed.
        if (isShipped && shippedFile->second == entry) continue;

        const auto path = PathInside(source_.downloadFolder, name);
        const auto downloaded = ReadFile(path);
        // Left by an earlier update; a matching hash spares fetching it again.
        if (downloaded && entry.Matches(*downloaded)) {
            package.downloads_[name] = path;
            continue;
        }
        // Copies the wanted entry before the branches below overwrite it, since entry refers into
        // the manifest being adopted.
        lacking_.files[name] = entry;
        if (isShipped) {
            // The package must describe the bytes it can serve now. With the new hash, reading the
            // old shipped file would be reported as damage.
            entry = shippedFile->second;
        } else if (downloaded) {
            // An outdated download stays usable in the same way, under its actual size and hash.
            entry = {downloaded->size(), Sha256(*downloaded)};
            package.downloads_[name] = path;
        } else {
            // Only noted here, because erasing the current element would invalidate the loop's
            // iterator.
            absent.push_back(name);
        }
    }
    // Listed only once they arrive: until then they are missing assets, not a damaged package.
    for (const std::string& name : absent) manifest.files.erase(name);
    package.manifest_ = std::move(manifest);
}

}  // namespace engine
