#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Markup.h"

namespace bake {

/// One folder of assets/ui, with all its files joined.
struct PackageSource {
    std::string name;
    engine::ui::Element root;  ///< The attributes of package.xml and the items of every file.

    /// The folder's XML files, in name order.
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& folder);

    /// Throws MarkupError for malformed XML and for items without a name or with another's name or id.
    static PackageSource Read(const std::filesystem::path& folder);
};

/// The package folders under `root`, in name order.
std::vector<std::filesystem::path> PackageFolders(const std::filesystem::path& root);

}  // namespace bake
