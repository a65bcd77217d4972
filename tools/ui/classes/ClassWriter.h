#pragma once

#include <map>
#include <string>

#include "ui/classes/ClassModel.h"

namespace bake {

/// File contents by their path below the folder of generated code.
using GeneratedFiles = std::map<std::string, std::string>;

/// Adds a header for each class and for the binder, and `<Package>Binder.cpp` with the bodies of them all.
void WriteClasses(const PackageModel& package, GeneratedFiles& files);

}  // namespace bake
