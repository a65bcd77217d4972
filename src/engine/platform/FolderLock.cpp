/*
 * Holds an exclusive `flock` on a file named "lock" in the folder for as long as the object lives.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace engine {

namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // A lock file left by an earlier run opens even in a folder that has since become read-only.
        const bool writable = access(folder.c_str(), W_OK) == 0;
        // When `access` refuses, its `errno` is still in place for the message below.
        const int descriptor = writable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
        if (descriptor >= 0) return descriptor;
        error.assign(errno, std::generic_category());
    }
    throw Error("The data folder {} cannot be written: {}.", folder.string(), error.message());
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(OpenLockFile(folder)) {
    // `LOCK_NB` makes a held lock fail at once instead of waiting for the other copy.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor_);
        throw Error("Another copy of the game is already using the data folder {}.", folder.string());
    }
}

FolderLock::~FolderLock() {
    // Closing gives up the lock; the file itself stays for the next run.
    close(descriptor_);
}

}  // namespace engine
