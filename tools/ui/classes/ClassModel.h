#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/sources/PackageSource.h"

namespace bake {

/// A C++ class and the header that declares it.
struct TypeName {
    std::string name;  ///< With its namespace.
    std::string header;
};

/// A child, controller or transition that a class finds by name.
struct FieldModel {
    std::string name;
    TypeName type;
    std::string lookup;  ///< The member of Component that finds it.
};

struct ClassModel {
    std::string item;
    std::string url;
    std::string header;  ///< Of the class `UI_<item>`, whoever writes it.
    bool handWritten = false;
    TypeName base;
    std::vector<FieldModel> fields;
};

struct PackageModel {
    std::string name;
    std::string folder;  ///< Below src/.
    std::string space;   ///< The C++ namespace.
    std::vector<ClassModel> classes;
};

/// Works out the classes of every package that names a code folder. Hand-written headers are looked for under `src`.
/// Throws MarkupError for unknown elements and items, and for names that are used twice or cannot be fields.
std::vector<PackageModel> ModelClasses(const std::vector<PackageSource>& packages, const std::filesystem::path& src);

}  // namespace bake
