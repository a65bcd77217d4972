// Writes the prepared saves of the driven scripts into the folder that it is given.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Runtime.h"
#include "support/DocumentKeys.h"
#include "support/EarlyGame.h"
#include "support/LateGame.h"

namespace {

void WriteSave(const std::filesystem::path& file, void (*play)()) {
    const engine::Runtime runtime;
    engine::Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());
    data::DataFileManager::Inst().InitData();
    data::DataProxyManager::Inst().InitData();
    play();
    if (!data::DataFileManager::Inst().SaveFile()) throw engine::Error("{} could not be saved.", file.string());

    std::vector<std::string> members;
    members.reserve(std::size(test::kDocumentKeys));
    for (const char* key : test::kDocumentKeys) {
        members.push_back(fmt::format(R"("{}": {})", key, engine::Instance<engine::KeyValueStore>().GetString(key)));
    }
    engine::WriteFileDurably(file, fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")));
}

}  // namespace

int main(int argc, char** argv) try {
    std::string folder;
    CLI::App commandLine("Writes the prepared saves of the driven scripts, early.json and late.json, into a folder.",
                         "varantis-saves");
    commandLine.add_option("FOLDER", folder, "Where the two saves go")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& name) { return name.empty() ? "the folder's name is empty" : std::string(); }, ""));
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    }

    WriteSave(std::filesystem::path(folder) / "early.json", test::MakeEarlyGame);
    WriteSave(std::filesystem::path(folder) / "late.json", test::MakeLateGame);
    return 0;
} catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s (see --help).\n", error.what());
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
