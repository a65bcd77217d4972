/*
 * Reads, lists, writes and digests files, and checks names before they become paths. A durable
 * write goes through a ".partial" file, which is synced and renamed over the target before the
 * folder is synced too. Reading reports failure as an empty result, while writing, digesting and
 * `PathInside` throw `Error`.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/core/Error.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // Empty bytes skip `fwrite`, which would return 0 for them and look like a failure. The flush
    // must precede `fsync`, which cannot reach what is still in the stream's buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// A rename lasts only once its folder is on the disk.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, as the rename has already taken place.
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw Error("A digest could not be computed.");
    }
    // Only the first `size` bytes are filled: 32 for SHA-256, which makes 64 digits, and 16 for
    // MD5, which makes 32.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    const File stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    std::string bytes(size, '\0');
    // A file that shrank since it was measured gives nothing, not a shorter string.
    if (!stream || std::fread(bytes.data(), 1, size, stream.get()) != size) return std::nullopt;
    return bytes;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty range where it would
    // otherwise throw.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(names);
    return names;
}

void WriteFileDurably(const fs::path& file, std::string_view bytes) {
    // In the same folder as the target, so that the rename stays within one file system.
    const fs::path partial = fs::path(file) += ".partial";
    std::error_code ignored;  // Writing the file reports what went wrong here.
    fs::create_directories(file.parent_path(), ignored);
    if (!WriteAndSync(partial, bytes) || std::rename(partial.c_str(), file.c_str()) != 0) {
        // Read before the removal, which may change `errno`.
        const std::string reason = std::generic_category().message(errno);
        fs::remove(partial, ignored);
        throw Error("The file {} cannot be written: {}.", file.string(), reason);
    }
    SyncFolder(file.parent_path());
}

fs::path UnreadableName(const fs::path& file, std::string_view companion) {
    fs::path target;
    // The empty target forces a first pass, which builds number 1. `number` has already risen when
    // that name is tested, so a taken 1 leads straight to 2.
    for (int number = 1;
         target.empty() || fs::exists(target) || (!companion.empty() && fs::exists(fs::path(target) += companion));
         ++number) {
        target = file.parent_path() /
                 fmt::format("{}-unreadable-{}{}", file.stem().string(), number, file.extension().string());
    }
    return target;
}

bool IsSafeRelativeName(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\' || c == ':'; };
    if (std::ranges::any_of(name, forbidden)) return false;
    // The `<=` gives an empty last segment its turn: "a/" yields "a" and then "", which is
    // refused. An empty name is refused in the same way.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
    // The check also refuses a leading "/", with which the join below would drop `folder`
    // altogether.
    if (!IsSafeRelativeName(name)) throw Error("The name \"{}\" would leave its folder.", name);
    return folder / name;
}

std::string Sha256(std::string_view bytes) {
    return HexDigest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

}  // namespace engine
