/*
 * Bakes the assets of a repository into a package from the command line. It reads three required
 * arguments, hands the list of bakers to bake::Bake and reports the errors that come back.
 */
#include <fmt/format.h>

#include "bake/Oven.h"
#include "bake/data/Data.h"
#include "bake/fonts/Fonts.h"
#include "bake/models/Models.h"
#include "bake/pictures/Pictures.h"
#include "bake/sounds/Sounds.h"
#include "bake/tables/Tables.h"
#include "bake/ui/Layouts.h"
#include "engine/core/CommandLine.h"

int main(int argc, char** argv) try {
    std::string repository;
    std::string package;
    std::string version;
    CLI::App commandLine("Bakes the assets of the repository into the package that the game reads.", "varantis-bake");
    commandLine.add_option("REPOSITORY", repository, "The folder of the sources")->required();
    commandLine.add_option("PACKAGE", package, "The folder of the package, made or brought up to date")->required();
    commandLine.add_option("VERSION", version, "The version that the package carries")->required();
    // A value means that the program should end here with that exit code.
    if (const auto done = engine::ReadCommandLine(commandLine, argc, argv)) return *done;

    // The name of a baker is also its folder below tools/bake, whose code counts as its input. The
    // third entry lists code elsewhere that its output depends on; a change there bakes its jobs
    // again.
    const std::vector<bake::Baker> bakers{
        {"data", bake::PlanData},
        {"fonts", bake::PlanFonts},
        {"models", bake::PlanModels, {"tools/bake/pictures", "src/engine/render/Model.h", "src/engine/render/Sun.h"}},
        {"pictures", bake::PlanPictures},
        {"sounds", bake::PlanSounds},
        {"tables", bake::PlanTables, {"src/tables"}},
        {"ui", bake::PlanLayouts, {"tools/ui/sources", "src/engine/ui/Markup.cpp"}},
    };
    const bake::BakeResult result = bake::Bake(bakers, repository, package, version);
    // Failed jobs are gathered and printed together, whereas an exception that ends the whole run
    // lands in the handler below.
    for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
    return result.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
