/*
 * Plans the baking of UI packages. PlanPictures sorts the art files by their top folder, and
 * PlanPackage adds one step for a package's index and one for each of its source files. The steps
 * share no state: each reads the shared files and its own sources again through ReadPictures.
 */
#include "bake/pictures/Pictures.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/pictures/LayerLibrary.h"
#include "engine/core/Error.h"

namespace bake {
namespace {

using Paths = std::vector<Path>;

/// The folder of assets/art that is no UI package: it holds the layers and presets of all of them.
constexpr std::string_view kSharedFolder = "shared";

bool IsDrawing(const Path& path) {
    return path.extension() == ".svg";
}

bool IsRecipeFile(const Path& path) {
    return path.extension() == ".pictures";
}

/// Runs `work`, and puts `place` before the message of any error.
void Within(const std::string& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const engine::Error& error) {
        // Calls nest, so a message can name the file, then the picture, then the fault.
        throw engine::Error("{}: {}", place, error.what());
    }
}

std::vector<Picture> ReadPictures(const Paths& shared, const Paths& sources) {
    LayerLibrary library;
    RecipeReader presets;
    // The shared files must all be read before the first source, which may refer to any of them.
    // Recipes that presets.Read returns are dropped, so shared entries make no pictures
    // themselves.
    for (const Path& path : shared) {
        Within(path.filename(), [&] {
            if (IsDrawing(path)) library.Add(ReadSource(path));
            if (IsRecipeFile(path)) presets.Read(ReadSource(path));
        });
    }
    std::vector<Picture> pictures;
    for (const Path& path : sources) {
        Within(path.filename(), [&] {
            if (IsDrawing(path))
                return pictures.push_back(library.Complete(ReadSource(path), presets.Blank(path.stem())));
            // A copy of the presets for each file keeps its entries and defaults from reaching the
            // next file. A file drawn alone therefore gives the same pictures as in the index.
            for (const Recipe& recipe : RecipeReader(presets).Read(ReadSource(path))) {
                Within(recipe.Name, [&] { pictures.push_back(library.Compose(recipe)); });
            }
        });
    }
    return pictures;
}

std::string Index(const std::vector<Picture>& pictures) {
    nlohmann::ordered_json index = nlohmann::ordered_json::array();
    std::set<std::string> names;
    for (const Picture& picture : pictures) {
        // The name forms the PNG's path, so two equal names would write one file. The check
        // belongs here because a drawing step sees a single source.
        if (!names.insert(picture.Name).second) throw engine::Error("two pictures are named {}", picture.Name);
        index.push_back({{"name", picture.Name}, {"width", picture.Width}, {"height", picture.Height}});
        if (picture.Slice) index.back()["slice"] = *picture.Slice;
    }
    return index.dump();
}

Paths Joined(Paths first, const Paths& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void PlanPackage(Plan& plan, const std::string& package, const Paths& shared, const Paths& sources) {
    // For a package Main, a picture Close goes to UIExport/Main/Main_Close.png.
    const std::string prefix = fmt::format("UIExport/{0}/{0}_", package);
    const auto writeIndex = [=](Output& output) {
        output.Write(prefix + "images.json", Index(ReadPictures(shared, sources)));
    };
    plan.Add({package, Joined(shared, sources), writeIndex});

    for (const Path& source : sources) {
        // Captures copies, since the parameters and the loop variable do not outlive this
        // function.
        const auto draw = [=](Output& output) {
            for (const Picture& picture : ReadPictures(shared, {source}))
                output.Write(prefix + picture.Name + ".png", DrawPng(picture));
        };
        plan.Add({source.lexically_relative(plan.Source("art")), Joined(shared, {source}), draw});
    }
}

}  // namespace

void PlanPictures(Plan& plan) {
    Paths shared;
    std::map<std::string, Paths> packages;
    for (const Path& path : plan.Sources("art")) {
        if (!IsDrawing(path) && !IsRecipeFile(path)) continue;
        // The first folder decides, so Main/icons/a.svg belongs to Main. The choice below touches
        // packages only for other folders, so the shared one never becomes a package.
        const std::string folder = *path.lexically_relative(plan.Source("art")).begin();
        (folder == kSharedFolder ? shared : packages[folder]).push_back(path);
    }
    for (const auto& [package, sources] : packages) PlanPackage(plan, package, shared, sources);
}

}  // namespace bake
