#include <fmt/format.h>

#include "bake/Oven.h"
#include "bake/data/Data.h"
#include "bake/fonts/Fonts.h"
#include "bake/models/Models.h"
#include "bake/pictures/Pictures.h"
#include "bake/sounds/Sounds.h"
#include "bake/tables/Tables.h"
#include "bake/ui/Layouts.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "Usage: varantis-bake REPOSITORY PACKAGE VERSION\n");
        return 2;
    }
    const std::vector<bake::Baker> bakers{
        {"data", bake::PlanData},
        {"fonts", bake::PlanFonts},
        {"models", bake::PlanModels, {"tools/bake/pictures", "src/engine/render/Model.h", "src/engine/render/Sun.h"}},
        {"pictures", bake::PlanPictures},
        {"sounds", bake::PlanSounds},
        {"tables", bake::PlanTables, {"src/tables"}},
        {"ui", bake::PlanLayouts, {"tools/ui/sources", "src/engine/ui/Markup.cpp"}},
    };
    const bake::BakeResult result = bake::Bake(bakers, argv[1], argv[2], argv[3]);
    for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
    return result.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
