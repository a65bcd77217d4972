/*
 * Builds the table of a package's files, either from JSON text or by hashing what a folder holds,
 * and checks bytes against one entry.
 */
#include "engine/assets/Manifest.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace engine {

bool ManifestEntry::Matches(std::string_view bytes) const {
    // The cheap size comparison spares the hashing of bytes that cannot match.
    return bytes.size() == size && Sha256(bytes) == sha256;
}

Manifest Manifest::Parse(std::string_view json) {
    const JsonDocument document(json);
    Manifest manifest{.version = document.Root()["version"].AsString()};
    for (const JsonNode file : document.Root()["files"].Items()) {
        const std::string& name = file["name"].AsString();
        if (!IsSafeRelativeName(name)) throw Error("The name {} would leave the package's folder.", QuoteJson(name));
        const std::int64_t size = file["size"].AsInt64();
        // Tested before the cast, which would turn -1 into 18446744073709551615. A name listed
        // twice keeps its last entry.
        if (size < 0) throw Error("The size of {} is negative.", name);
        manifest.files[name] = {static_cast<std::uint64_t>(size), file["sha256"].AsString()};
    }
    return manifest;
}

Manifest Manifest::Scan(const std::filesystem::path& folder, std::string version) {
    Manifest manifest{.version = std::move(version)};
    for (const std::string& name : ListFiles(folder)) {
        // These two describe the package and are not assets; a manifest listing itself would need
        // its own hash.
        if (name == kFileName || name == kVersionFileName) continue;
        if (const auto bytes = ReadFile(folder / name)) manifest.files[name] = {bytes->size(), Sha256(*bytes)};
    }
    return manifest;
}

}  // namespace engine
