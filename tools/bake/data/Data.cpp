/*
 * Plans one job per JSON source, which parses the file and writes it back out from the parsed
 * root.
 */
#include "bake/data/Data.h"

#include "engine/core/Json.h"

namespace bake {

namespace {
void CopyJson(Plan& plan, std::string_view folder, std::string_view extension, const Path& target) {
    for (const Path& source : plan.Sources(folder, extension)) {
        // The path below the folder is kept: scenes/a/b.scene becomes Scenes/a/b.scene.
        const std::string name = target / source.lexically_relative(plan.Source(folder));
        plan.Add({name, {source}, [source, name](Output& output) {
                      output.Write(name, engine::JsonDocument(ReadSource(source)).Root().Dump());
                  }});
    }
}
}  // namespace

void PlanData(Plan& plan) {
    CopyJson(plan, "scenes", ".scene", "Scenes");
    CopyJson(plan, "effects", ".object", "Objects/Skills");
    CopyJson(plan, "configs", ".asset", "Configs");
}

}  // namespace bake
