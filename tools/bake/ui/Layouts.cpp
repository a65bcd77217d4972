/*
 * Plans one output for each package folder; the job keeps its own copy of the folder path and
 * reads the package only when it is run.
 */
#include "bake/ui/Layouts.h"

#include <fmt/format.h>

#include "ui/sources/PackageSource.h"

namespace bake {

void PlanLayouts(Plan& plan) {
    for (const Path& folder : PackageFolders(plan.Source("ui"))) {
        plan.Add({folder.filename(), PackageSource::Files(folder), [folder](Output& output) {
                      const PackageSource package = PackageSource::Read(folder);
                      output.Write(fmt::format("UIExport/{0}/{0}_layout.xml", package.name),
                                   engine::ui::WriteMarkup(package.root));
                  }});
    }
}

}  // namespace bake
