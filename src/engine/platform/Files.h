#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The file's bytes; nothing when it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The relative names of all files in and under `folder`, sorted; none when it is missing.
[[nodiscard]] std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Writes the bytes beside `file`, syncs them and renames them over it, so that a crash leaves the old file or the
/// new one, never a part. Creates missing folders. Throws `Error` on failure.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// Where a damaged file is kept beside itself: "store.db" goes to "store-unreadable-1.db", or to the first number
/// after that which is free, so that nothing kept is ever overwritten. With a `companion`, as "-journal", a name is
/// free only when that name with the companion added is free too.
[[nodiscard]] std::filesystem::path UnreadableName(const std::filesystem::path& file, std::string_view companion = {});

/// Whether a name from outside (a manifest, a server) stays inside any folder that it is joined to: names between
/// "/", none of them empty, "." or "..", with no backslash, colon or control character.
[[nodiscard]] bool IsSafeRelativeName(std::string_view name);

/// `folder / name`. Throws `Error` unless the name is safe.
[[nodiscard]] std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

/// Digests in lower-case hexadecimal.
[[nodiscard]] std::string Sha256(std::string_view bytes);
[[nodiscard]] std::string Md5(std::string_view bytes);

}  // namespace engine
