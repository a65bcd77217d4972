#pragma once

#include <string>
#include <vector>

#include "bake/Plan.h"

namespace bake {

struct Baker {
    std::string kind;  ///< Its folder in tools/bake.
    void (*plan)(Plan&);
    /// Files and folders of the repository, outside its own folder, whose code decides what it writes.
    std::vector<std::string> sharedCode{};
};

struct BakeResult {
    int jobsRun = 0;
    std::vector<std::string> errors;
};

/// Brings `package` up to date with the assets of the repository at `root`: runs the jobs whose inputs have changed,
/// removes what no job writes any more, and writes the manifest and the version.
BakeResult Bake(const std::vector<Baker>& bakers, const Path& root, const Path& package, const std::string& version);

}  // namespace bake
