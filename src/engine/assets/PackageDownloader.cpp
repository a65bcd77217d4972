/*
 * Downloads the wanted files a few at a time, polling once per frame. A file moves from waiting_
 * to running_, and Finish then either counts it as done or puts it back in the queue for another
 * attempt. Accepted files go straight into the shared AssetPackage, which therefore needs a
 * manifest before Run.
 */
#include "engine/assets/PackageDownloader.h"

#include <algorithm>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/platform/Files.h"

namespace engine {

PackageDownloader::PackageDownloader(PackageSource source, const Manifest& wanted, DownloadLimits limits)
    : source_(std::move(source)), limits_(limits), fileCount_(wanted.files.size()) {
    for (const auto& [name, entry] : wanted.files) {
        waiting_.push_back({name, entry});
        totalBytes_ += entry.size;
    }
}

Task<bool> PackageDownloader::Run() {
    // A limit of 0 files at once is raised to 1; otherwise nothing would start and this loop would
    // never end.
    while (!waiting_.empty() || !running_.empty()) {
        while (!waiting_.empty() && running_.size() < std::max<std::size_t>(limits_.filesAtOnce, 1)) StartNext();
        co_await NextFrame();
        // Finish may add to waiting_ but never to running_, so the list does not change under
        // remove_if.
        running_.remove_if([this](Transfer& transfer) {
            const bool done = transfer.request.IsDone();
            if (done) Finish(transfer);
            return done;
        });
    }
    co_return !anyFailed_;
}

void PackageDownloader::StartNext() {
    const File file = std::move(waiting_.front());
    waiting_.pop_front();
    if (file.attempt == 0) onFileStart(file.name, file.entry.size);
    const std::string url = JoinUrl(source_.ServerFor(file.attempt), file.name);
    running_.push_back({file, HttpRequest(url, limits_.timeout, file.entry.size)});
}

void PackageDownloader::Finish(Transfer& transfer) {
    File& file = transfer.file;
    const auto failure = Accept(file, transfer.request.Response());
    // Compares the old attempt number, then raises it. With retries at 2, attempts 0 and 1 are
    // queued again and a failure of attempt 2 is final. The new number also selects the other
    // server.
    if (failure && file.attempt++ < limits_.retries) {
        waiting_.push_back(file);
        return;
    }
    if (failure) {
        anyFailed_ = true;
        onFileFailed(file.name, *failure);
    }
    // A file that was given up counts too, so progress still reaches the total.
    doneBytes_ += file.entry.size;
    onProgress(doneBytes_, totalBytes_);
}

std::optional<std::string> PackageDownloader::Accept(const File& file, const HttpResponse& response) const {
    if (!response.Ok()) return response.error;
    if (!file.entry.Matches(response.body)) return "The file does not match its hash";
    try {
        const auto path = PathInside(source_.downloadFolder, file.name);
        // Written before the package is told, so a failed write leaves the old entry and path in
        // use.
        WriteFileDurably(path, response.body);
        auto& package = Instance<AssetPackage>();
        package.manifest_.value().files[file.name] = file.entry;
        package.downloads_[file.name] = path;
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace engine
