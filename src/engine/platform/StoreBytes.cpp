/*
 * Opens a file once, notes its size then, and serves reads by offset against that size. Failures
 * do not throw: they shorten the result, and the first is kept as text.
 */
#include "engine/platform/StoreBytes.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

ssize_t (*storeFileRead)(int descriptor, void* buffer, std::size_t length, off_t offset) = pread;

StoreBytes::StoreBytes(const std::filesystem::path& path, bool toWrite)
    : name_(path.filename().string()), descriptor_(open(path.c_str(), (toWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC)) {
    if (descriptor_ < 0) {
        // Saved at once, as later calls may overwrite errno.
        openError_ = errno;
        return;
    }
    struct stat status {};
    if (fstat(descriptor_, &status) == 0) size_ = static_cast<std::uint64_t>(status.st_size);
}

StoreBytes::~StoreBytes() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::size_t StoreBytes::Read(std::uint64_t offset, char* into, std::size_t length) {
    if (!IsOpen() && length > 0 && failure_.empty()) {
        failure_ = fmt::format("{} could not be opened: {}", name_, std::strerror(openError_));
    }
    // Testing the offset first keeps the unsigned subtraction from wrapping. With 100 bytes, 20
    // asked for at 90 become 10. An unopened file has size 0, so the loop never runs.
    const std::size_t wanted = offset < size_ ? std::min<std::uint64_t>(length, size_ - offset) : 0;
    std::size_t have = 0;
    while (have < wanted) {
        const auto got = storeFileRead(descriptor_, into + have, wanted - have, static_cast<off_t>(offset + have));
        // A signal cut the call short before any byte came.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && failure_.empty()) {
            failure_ = fmt::format("reading {} bytes of {} at {} failed: {}", wanted - have, name_, offset + have,
                                   std::strerror(errno));
        }
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
    }
    return have;
}

}  // namespace engine
