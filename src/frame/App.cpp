/*
 * Answers questions about version, identifier and folders from the one Application instance. The
 * functions are static and don't touch App's own state.
 */
#include "frame/App.h"

#include "engine/platform/Application.h"

namespace frame {

using engine::Application;
using engine::Instance;

const std::string& App::version() {
    return Instance<Application>().version;
}

const std::string& App::packageName() {
    return Instance<Application>().identifier;
}

std::string App::dataPath() {
    return "jar:file://" + streamingAssetsPath().parent_path().string() + "!/assets/";
}

const std::filesystem::path& App::streamingAssetsPath() {
    return Instance<Application>().packageFolder;
}

const std::filesystem::path& App::saveDataPath() {
    return Instance<Application>().dataFolder;
}

}  // namespace frame
