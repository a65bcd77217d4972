#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/assets/AssetTypes.h"

namespace dormant {

/// Several asset files in one. On disk: the line "VarantisBundle 1", then for each file the line "<size> <name>" and
/// its bytes, then the line "end".
struct AssetBundle {
    std::map<std::string, std::string> files;  ///< Bytes by name. The extension tells the kind, as in the package.

    /// Throws `Error` for a file that is missing, cut short or not a bundle.
    [[nodiscard]] static std::shared_ptr<const AssetBundle> LoadFromFile(const std::filesystem::path& file);
    /// The bytes of the bundle's own file.
    [[nodiscard]] std::string Pack() const;

    [[nodiscard]] std::optional<std::string> Read(const std::string& name) const;
    /// Null when it is missing or of another kind.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> LoadAsset(const std::string& name) const {
        std::optional<std::string> bytes = Read(name);
        return bytes ? frame::DecodeAsset<T>(name, std::move(*bytes)) : nullptr;
    }
};

using BundlePtr = std::shared_ptr<const AssetBundle>;

/// Which bundles need which others: the one asset of the bundle that is named after its folder.
struct AssetBundleManifest {
    static constexpr std::string_view kAssetType = "AssetBundleManifest";
    static constexpr char kAssetName[] = "AssetBundleManifest.asset";

    std::map<std::string, std::vector<std::string>> dependencies;  ///< The direct ones, all by file name.

    static void Describe(auto& field) { field("dependencies", &AssetBundleManifest::dependencies); }

    /// At all levels, the nearest first, each once.
    [[nodiscard]] std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
};

}  // namespace dormant
