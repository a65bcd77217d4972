/*
 * Plain carriers that pair a module's or scene's name with untyped arguments.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

namespace frame {

struct ModuleArgs {
    std::string moduleName;
    std::vector<std::any> args;
};

struct SceneArgs {
    std::string sceneName;
    std::any args;
};

}  // namespace frame
