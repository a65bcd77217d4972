#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The call through which the readers of the store's files, `ReadStoreRows` and `ReadStoreJournal`, take their bytes:
/// `pread`, unless a test puts one that fails in its place.
extern ssize_t (*storeFileRead)(int descriptor, void* buffer, std::size_t length, off_t offset);

/// One of the store's files, read by offset through `storeFileRead`, which remembers the first read that failed.
class StoreBytes {
public:
    /// Opened for reading; `toWrite` opens it for writing too, as the library does a journal that it writes back, so
    /// that a file that the player may not write fails here as it would there.
    explicit StoreBytes(const std::filesystem::path& path, bool toWrite = false);
    StoreBytes(const StoreBytes&) = delete;
    StoreBytes& operator=(const StoreBytes&) = delete;
    ~StoreBytes();

    [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }
    /// Why it could not be opened, as an `errno`; 0 when it is open.
    [[nodiscard]] int OpenError() const { return openError_; }
    [[nodiscard]] std::uint64_t Size() const { return size_; }
    /// Which read failed first, and why; empty while none has.
    [[nodiscard]] const std::string& Failure() const { return failure_; }

    /// Reads the bytes from `offset` on into `into`, up to `length` and as many as the file has; fewer when a read
    /// fails. Gives how many it read.
    std::size_t Read(std::uint64_t offset, char* into, std::size_t length);
    /// The bytes from `offset` on, as many as `buffer` holds and the file has; fewer when a read fails.
    std::string_view Read(std::uint64_t offset, std::string& buffer) {
        return {buffer.data(), Read(offset, buffer.data(), buffer.size())};
    }

private:
    std::string name_;
    int descriptor_;
    int openError_ = 0;
    std::uint64_t size_ = 0;
    std::string failure_;
};

}  // namespace engine
