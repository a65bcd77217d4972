/*
 * Finds a registered factory or binder by its full name and calls it at once; a name that was
 * never added ends in an `Error`.
 */
#include "shell/modules/ModuleRegistry.h"

namespace shell {

namespace {
auto Find(const auto& classes, const std::string& fullName) {
    const auto found = classes.find(fullName);
    if (found == classes.end()) throw engine::Error("There is no class {}.", fullName);
    return found->second;
}
}  // namespace

std::shared_ptr<CModule> ModuleRegistry::Create(const std::string& moduleName) const {
    std::shared_ptr<CModule> module = Find(modules_, FullName(CModule::PackageOf(moduleName), moduleName))();
    // The name is set after the factory has run, so a module's constructor cannot read it yet.
    module->moduleName = moduleName;
    return module;
}

void ModuleRegistry::BindAll(const std::string& fullName) const {
    Find(binders_, fullName)();
}

std::string ModuleRegistry::FullName(std::string_view package, std::string_view className) {
    return fmt::format("GameLogic.LogicUI.{}.{}", package, className);
}

}  // namespace shell
