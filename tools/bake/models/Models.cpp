/*
 * Plans a job per model script and one per sprite drawing. A model job parses its shared parts and
 * its script into one list of statements, sculpts the figures from it, lays a ground under those
 * that name one, and writes each as a GLB file. Which files a job reads is settled at planning,
 * from folders alone.
 */
#include "bake/models/Models.h"

#include <algorithm>

#include "bake/models/Drawing.h"
#include "bake/models/Glb.h"
#include "bake/models/Ground.h"
#include "bake/models/Sculptor.h"

namespace bake {
namespace {

/// `scripts` are the shared parts, then the file with the models.
void BakeModels(const std::vector<Path>& scripts, Output& output) {
    std::vector<models::Statement> script;
    for (const Path& file : scripts) {
        std::ranges::move(models::ParseScript(ReadSource(file), file.filename().string()), std::back_inserter(script));
    }
    for (models::Figure& figure : models::Sculpt(script)) {
        if (!figure.GroundSource.empty()) {
            // The drawing is looked up beside the model's own script, which is why that must be
            // last in `scripts`.
            models::LayGround(figure, ReadSource(scripts.back().parent_path() / figure.GroundSource));
        }
        output.Write("Models/" + figure.Name + ".glb", models::WriteGlb(figure));
    }
}

}  // namespace

void PlanModels(Plan& plan) {
    for (const Path& source : plan.Sources("models", ".model")) {
        // The parts in its own folder and in the folders above it.
        const auto isInReach = [&](const Path& file) {
            // The empty last part adds a trailing separator, so parts in models/a/ do not reach
            // models/ab/x.model.
            return source.string().starts_with((file.parent_path() / "").string());
        };
        std::vector<Path> scripts;
        std::ranges::copy_if(plan.Sources("models", ".parts"), std::back_inserter(scripts), isInReach);
        scripts.push_back(source);
        std::vector<Path> inputs = scripts;
        // Which drawing a figure names is known only once the script is parsed, so each one in
        // reach counts as an input.
        std::ranges::copy_if(plan.Sources("models", ".svg"), std::back_inserter(inputs), isInReach);
        plan.Add({source.filename(), inputs, [scripts](Output& output) { BakeModels(scripts, output); }});
    }
    for (const Path& source : plan.Sources("effects/sprites", ".svg")) {
        const std::string name = "Sprites/" + source.stem().string() + ".png";
        plan.Add({name, {source}, [source, name](Output& output) {
                      output.Write(name, models::DrawSvg(ReadSource(source)));
                  }});
    }
}

}  // namespace bake
