#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <string>

#include "engine/assets/Manifest.h"
#include "engine/assets/PackageSource.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/platform/Http.h"

namespace engine {

struct DownloadLimits {
    std::size_t filesAtOnce = 1;
    int retries = 0;  ///< For each file, after its first attempt.
    std::chrono::seconds timeout{60};
};

/// Fetches the files that the device lacks. A file counts, and replaces the old one, only once its hash matches.
class PackageDownloader {
public:
    /// Name and size in bytes; once for each file, however many attempts it takes.
    Callback<const std::string&, std::uint64_t> onFileStart;
    /// Name and the reason of the last attempt.
    Callback<const std::string&, const std::string&> onFileFailed;
    /// Bytes of the finished files and of all files.
    Callback<std::uint64_t, std::uint64_t> onProgress;

    PackageDownloader(PackageSource source, const Manifest& wanted, DownloadLimits limits);

    [[nodiscard]] std::size_t FileCount() const { return fileCount_; }
    [[nodiscard]] std::uint64_t TotalBytes() const { return totalBytes_; }

    /// Tries every file, and tells whether all arrived. The callbacks come on the main thread.
    Task<bool> Run();

private:
    struct File {
        std::string name;
        ManifestEntry entry;
        int attempt = 0;
    };
    struct Transfer {
        File file;
        HttpRequest request;
    };

    void StartNext();
    void Finish(Transfer& transfer);
    /// Why the file could not be taken in, if it could not.
    [[nodiscard]] std::optional<std::string> Accept(const File& file, const HttpResponse& response) const;

    PackageSource source_;
    DownloadLimits limits_;
    std::deque<File> waiting_;
    std::list<Transfer> running_;
    std::size_t fileCount_ = 0;
    std::uint64_t totalBytes_ = 0;
    std::uint64_t doneBytes_ = 0;
    bool anyFailed_ = false;
};

}  // namespace engine
