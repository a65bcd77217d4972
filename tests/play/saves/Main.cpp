// Writes the prepared saves of the driven scripts into the folder that it is given.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Runtime.h"
#include "support/DocumentKeys.h"
#include "support/EarlyGame.h"
#include "support/LateGame.h"

namespace {

/// A name that the command line would take for an option, as "--help" once was, makes no folder.
std::string CheckFolder(const std::string& name) {
    // A CLI11 validator returns the text of its complaint, and an empty text means that the value
    // is accepted.
    if (name.empty()) return "the folder's name is empty";
    // A folder that exists already may begin with a dash; only one that would have to be made is
    // turned down.
    if (name.starts_with('-') && !std::filesystem::is_directory(name)) {
        return fmt::format("\"{}\" is taken for an option, not for a folder to make", name);
    }
    return {};
}

void WriteSave(const std::filesystem::path& file, void (*play)()) {
    // A runtime for each save, destroyed on return, so that the late game does not start from what
    // the early one left in the instances.
    const engine::Runtime runtime;
    engine::Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());
    // The order matters: the package with its tables is mounted first, then the files are set up,
    // and the proxies that work on them come last.
    data::DataFileManager::Inst().InitData();
    data::DataProxyManager::Inst().InitData();
    play();
    if (!data::DataFileManager::Inst().SaveFile()) throw engine::Error("{} could not be saved.", file.string());

    std::vector<std::string> members;
    members.reserve(std::size(test::kDocumentKeys));
    for (const char* key : test::kDocumentKeys) {
        // The stored texts are JSON documents themselves, so they go in without quotes; only the
        // key is quoted.
        members.push_back(fmt::format(R"("{}": {})", key, engine::Instance<engine::KeyValueStore>().GetString(key)));
    }
    // Doubled braces print as single ones, so the file is one object with a line for each
    // document.
    engine::WriteFileDurably(file, fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")));
}

}  // namespace

int main(int argc, char** argv) try {
    std::string folder;
    CLI::App commandLine("Writes the prepared saves of the driven scripts, early.json and late.json, into a folder.",
                         "varantis-saves");
    commandLine.add_option("FOLDER", folder, "Where the two saves go")
        ->required()
        ->check(CLI::Validator(CheckFolder, ""));
    commandLine.set_version_flag("--version", "varantis-saves " + engine::Application::BuiltVersion());
    // A value means that the command line has settled the run, as with the version flag, and it is
    // the exit code.
    if (const auto done = engine::ReadCommandLine(commandLine, argc, argv)) return *done;

    WriteSave(std::filesystem::path(folder) / "early.json", test::MakeEarlyGame);
    WriteSave(std::filesystem::path(folder) / "late.json", test::MakeLateGame);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
