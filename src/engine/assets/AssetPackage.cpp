/*
 * Serves asset bytes by address from a mounted folder, with single files replaced by downloads.
 * Mount must come before Read, and it sets the mode: with a manifest, the manifest alone decides
 * which addresses exist and each read is checked against its size and hash; without one, the
 * folder's content decides and nothing is checked. Locate picks the path for both Read and
 * CheckFiles, so downloads undergo the same checks as mounted files.
 */
#include "engine/assets/AssetPackage.h"

#include "engine/core/Error.h"
#include "engine/platform/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// A decoder never gets to see bytes other than those that were baked.
void CheckBytes(std::string_view address, const ManifestEntry& entry, const std::optional<std::string>& bytes) {
    if (!bytes) throw FatalError("The asset package is damaged: {} is missing.", address);
    // Matches compares the size as well, but testing it here first lets the message give both
    // lengths.
    if (bytes->size() != entry.size) {
        throw FatalError("The asset package is damaged: {} has {} bytes instead of {}.", address, bytes->size(),
                         entry.size);
    }
    if (!entry.Matches(*bytes)) throw FatalError("The asset package is damaged: {} has the wrong contents.", address);
}

}  // namespace

void AssetPackage::Mount(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) throw Error("There is no asset package in {}.", folder.string());
    const auto text = ReadFile(folder / Manifest::kFileName);
    try {
        // A parse error leaves before any member is assigned, so the package mounted earlier stays
        // in service as it was.
        manifest_ = text ? std::optional(Manifest::Parse(*text)) : std::nullopt;
    } catch (const Error& error) {
        throw Error("The manifest of the asset package in {} cannot be read: {}", folder.string(), error.what());
    }
    folder_ = folder;
    // These paths replace files of the former package and would otherwise hide those of the new
    // folder.
    downloads_.clear();
}

std::string AssetPackage::Version() const {
    return manifest_ ? manifest_->version : std::string();
}

bool AssetPackage::Contains(std::string_view address) const {
    if (manifest_) return manifest_->files.contains(address);
    std::error_code ignored;
    // Without the mount test, an empty folder_ would make the address relative to the working
    // directory.
    return IsMounted() && IsSafeRelativeName(address) && fs::is_regular_file(folder_ / address, ignored);
}

std::optional<std::string> AssetPackage::Read(std::string_view address) const {
    if (!IsMounted()) throw Error("The asset {} was asked for, but no package is mounted.", address);
    if (!Contains(address)) return std::nullopt;
    auto bytes = ReadFile(Locate(address));
    // The find cannot miss, as Contains has just seen the address in this same manifest.
    if (manifest_) CheckBytes(address, manifest_->files.find(address)->second, bytes);
    return bytes;
}

std::string AssetPackage::Require(std::string_view address) const {
    auto bytes = Read(address);
    if (!bytes) throw Error("The asset package has no {}.", address);
    return std::move(*bytes);
}

std::vector<std::string> AssetPackage::List(std::string_view prefix) const {
    std::vector<std::string> addresses;
    if (manifest_) {
        // The map iterates in key order, so the addresses come out sorted.
        for (const auto& file : manifest_->files) addresses.push_back(file.first);
    } else {
        addresses = ListFiles(folder_);
    }
    std::erase_if(addresses, [&](const std::string& address) { return !address.starts_with(prefix); });
    return addresses;
}

void AssetPackage::CheckFiles() const {
    if (!manifest_) return;
    // Reads and hashes every listed file in full, so the cost grows with the size of the whole
    // package.
    for (const auto& [address, entry] : manifest_->files) CheckBytes(address, entry, ReadFile(Locate(address)));
}

fs::path AssetPackage::Locate(std::string_view address) const {
    const auto download = downloads_.find(address);
    return download != downloads_.end() ? download->second : folder_ / address;
}

}  // namespace engine
