#pragma once

#include <filesystem>

namespace engine {

/// Keeps other copies of the game out of a data folder while it lives. The system releases it after a crash.
class FolderLock {
public:
    /// Creates the folder if need be. Throws `Error` when it cannot be written or another copy holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace engine
