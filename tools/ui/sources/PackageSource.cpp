/*
 * Turns a folder of XML files into one element tree. PackageFolders finds the candidate folders,
 * and Read parses the files of one and appends their top-level items to a single root. The checks
 * run on that joined root, so a clash between two files is caught like one within a file.
 */
#include "ui/sources/PackageSource.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::ui::Element;
using engine::ui::MarkupError;

constexpr const char* kManifest = "package.xml";

std::vector<fs::path> Entries(const fs::path& folder, bool (*wanted)(const fs::path&)) {
    std::vector<fs::path> paths;
    // A missing folder gives an empty list, where directory_iterator would throw.
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (wanted(entry.path())) paths.push_back(entry.path());
    }
    // Directory iteration order is unspecified; sorting keeps the joined item order the same
    // between runs.
    std::ranges::sort(paths);
    return paths;
}

void CheckItems(const Element& root) {
    std::set<std::string_view> names;
    std::set<std::string_view> ids;
    for (const Element& item : root.children) {
        if (item.Get("name").empty()) throw MarkupError(item.Describe("needs a name"));
        // Styles and colors need a name but may repeat it, and their ids aren't compared.
        if (item.tag == "style" || item.tag == "color") continue;
        if (!names.insert(item.Get("name")).second) throw MarkupError(item.Describe("has the name of another item"));
        if (item.Find("id") != nullptr && !ids.insert(item.Get("id")).second) {
            throw MarkupError(item.Describe("has the id of another item"));
        }
    }
}

}  // namespace

std::vector<fs::path> PackageSource::Files(const fs::path& folder) {
    return Entries(folder, [](const fs::path& path) { return path.extension() == ".xml"; });
}

PackageSource PackageSource::Read(const fs::path& folder) {
    PackageSource package{folder.filename().string(), {}};
    package.root.tag = "package";
    for (const fs::path& file : Files(folder)) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        Element part = engine::ui::ParseMarkup(text.str(), package.name + "/" + file.filename().string(), package.name);
        // Other files contribute only their children; attributes on their root elements are
        // dropped.
        if (file.filename() == kManifest) {
            package.root.where = part.where;
            package.root.attributes = part.attributes;
        }
        // Items follow file order: those of a.xml precede those of package.xml.
        std::ranges::move(part.children, std::back_inserter(package.root.children));
    }
    CheckItems(package.root);
    return package;
}

std::vector<fs::path> PackageFolders(const fs::path& root) {
    return Entries(root, [](const fs::path& path) { return fs::exists(path / kManifest); });
}

}  // namespace bake
