#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"
#include "frame/Names.h"
#include "shell/modules/GameUIManager.h"

namespace dormant {

/// The forerunner of `shell::GameUIManager`, whose notices it hears too: a run has one or the other.
///
/// It leaves much to the module, of the class "UI." + name. That loads its own package and shows itself: the first time
/// from `CreateUI`, later from `InitModuleByConfigDic`, setting `isShowAniComplete` when it is there. Only a module
/// that is opened again comes to count as open. Hidden modules stay until WAIT_DISPOSE_MODULE or NOW_DISPOSE_MODULE.
class OldUIManager : public frame::MonoSingleton<OldUIManager> {
public:
    using Module = std::shared_ptr<shell::CModule>;
    /// Makes an object of one class.
    using Class = std::function<std::shared_ptr<engine::Trackable>()>;

    Module layerUI;
    // For whoever switches scenes; the manager does not.
    Module currentScene;
    std::string currentSceneName;
    std::any currentSceneArgs;
    std::map<std::string, Class> moduleDic;
    /// The classes that can be made, by full name.
    std::map<std::string, Class> assembly;
    /// The modules of one list close one another.
    std::vector<std::vector<std::string>> exclusionList{{frame::ModuleName::Login, frame::ModuleName::LoadingBar}};

    void Regist(const std::string& moduleKey, Class moduleType) { moduleDic[moduleKey] = std::move(moduleType); }
    /// Null for one that does not count as open.
    [[nodiscard]] shell::CModule* GetModule(std::string_view name) const;
    [[nodiscard]] bool HasOpen(std::string_view name) const { return GetModule(name) != nullptr; }
    [[nodiscard]] static bool HasOpen(const shell::CModule* module) { return shell::GameUIManager::HasOpen(module); }
    /// Always the UI root.
    [[nodiscard]] static engine::ui::Component* GetModuleParent(const shell::CModule* module);
    /// A new object of the class with that full name; null when there is none, or it is not a module.
    [[nodiscard]] Module GetModuleByAssembly(const std::string& name) const;
    void CloseAllModule();

protected:
    void DoRegistNotice(bool isRegist) override;

private:
    // Opening
    void OpenModule(const std::string& name) { OpenModuleWithArgs(name, {}, {}); }
    void OpenModuleWithTag(const std::string& name, const std::string& tag) { OpenModuleWithArgs(name, tag, {}); }
    void OpenModuleWithArgs(const std::string& name, const std::string& tag, const std::any& args);
    void TakeNext();
    void Open(shell::OpenModuleCommand& command);
    void CreateModule(const shell::OpenModuleCommand& command, int openCount);
    engine::Task<> CompleteAndRelease(Module module);
    engine::Task<> Complete(Module module);

    // Closing
    void CloseModule(const std::string& name);
    void CloseExclusivePartners(const std::string& name);
    /// This manager knows no window layer, so it has none to clear.
    void CloseAllWindow() {}
    void HideOrShowModule(const std::string& name, bool isVisible);

    // Disposal
    void WaitDisposeModule(const std::string& name);
    void NowDisposeModule(const std::string& name);
    void DisposeLeastOpened();
    void DisposeModule(const Module& module);

    void GameResize();

    std::vector<Module> openModuleList;
    std::vector<Module> loadModuleList;
    std::vector<Module> waitDisposeModuleList;
    std::map<std::string, shell::ModuleLoadInfo> _moduleLoadLogList;
    std::optional<shell::OpenModuleCommand> currentOpenModuleCommand;
    std::deque<shell::OpenModuleCommand> openCommandQueue;
};

}  // namespace dormant
