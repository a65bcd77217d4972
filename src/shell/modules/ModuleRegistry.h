#pragma once

#include <map>
#include <memory>
#include <string>

#include "frame/Singleton.h"
#include "shell/modules/CModule.h"

namespace shell {

/// Finds module classes and binders by their full names. The application fills it at start-up.
class ModuleRegistry : public frame::Singleton<ModuleRegistry> {
public:
    /// Registers a screen's two classes, as `Add<BagModule, BagBinder>()`.
    template <std::derived_from<CModule> Module, class Binder>
    void Add() {
        const std::string name = engine::ShortTypeName(typeid(Module));
        const std::string package = CModule::PackageOf(name);
        modules_[FullName(package, name)] = []() -> std::shared_ptr<CModule> { return std::make_shared<Module>(); };
        AddBinder(FullName(package, package + "Binder"), &Binder::BindAll);
    }
    void AddBinder(const std::string& fullName, void (*bindAll)()) { binders_[fullName] = bindAll; }

    /// A new module that knows its name. Both throw `Error` for a class that is not registered.
    [[nodiscard]] std::shared_ptr<CModule> Create(const std::string& moduleName) const;
    void BindAll(const std::string& fullName) const;

    [[nodiscard]] static std::string FullName(std::string_view package, std::string_view className);

private:
    std::map<std::string, std::shared_ptr<CModule> (*)()> modules_;
    std::map<std::string, void (*)()> binders_;
};

}  // namespace shell
