#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "frame/MonoSingleton.h"
#include "shell/modules/CModule.h"

namespace shell {

/// One request to open a module.
struct OpenModuleCommand {
    std::string moduleName;
    std::shared_ptr<CModule> module;  ///< Set once this request is opening it.
    std::string argsTag;
    std::any args;
};

struct ModuleLoadInfo {
    int loadNum = 0;  ///< Open requests carried out for one name.
};

/// Opens, hides, caches and disposes the screens, as the module table says, and owns the UI layers. It is driven by the
/// notices OPEN_MODULE (also with a tag and arguments), CLOSE_MODULE and CLOSE_ALL_WINDOW. Opens are carried out one at
/// a time: that of a cached module inside the notice, a first one when its panel has been created.
class GameUIManager : public frame::MonoSingleton<GameUIManager> {
public:
    using Layer = engine::Handle<engine::ui::Component>;

    // Handed over by the layer root.
    Layer moduleMask;  ///< Dims what lies under a modal window.
    Layer sceneLayer;
    Layer windowLayer;
    Layer windowLayer2;
    Layer alertLayer;
    Layer topLayer;
    Layer topMask;  ///< Blocks all input while a module loads.

    /// The UI root stands in for a layer that is not there yet.
    [[nodiscard]] engine::ui::Component& GetModuleParent(ModuleLayerType layer) const;
    /// Centres a pop-up on the layer, over what is there.
    void AddToLayer(engine::ui::Component* component, ModuleLayerType layer) const;
    void AddToLayerAndFullScreeen(engine::ui::Component* component, ModuleLayerType layer) const;

    /// In any state; null when it was never created, or is disposed.
    [[nodiscard]] CModule* GetModule(std::string_view moduleName) const { return Find(moduleName).get(); }
    [[nodiscard]] static bool HasOpen(const CModule* module);
    [[nodiscard]] bool HasOpen(std::string_view moduleName) const { return HasOpen(GetModule(moduleName)); }
    /// No open is under way or waiting.
    [[nodiscard]] bool IsIdle() const { return !currentOpenModuleCommand; }
    /// Drops every waiting request for the module; CLOSE_MODULE drops only the first.
    void CancelOpens(std::string_view moduleName);

protected:
    void DoRegistNotice(bool isRegist) override;

private:
    using Module = std::shared_ptr<CModule>;

    [[nodiscard]] Module Find(std::string_view moduleName) const;

    // Opening
    void OpenModule(const std::string& moduleName) { OpenModuleWithArgs(moduleName, {}, {}); }
    void OpenModuleWithTag(const std::string& moduleName, const std::string& tag) {
        OpenModuleWithArgs(moduleName, tag, {});
    }
    void OpenModuleWithArgs(const std::string& moduleName, const std::string& tag, const std::any& args);
    void TakeNext();
    void Release();
    void StartStep(engine::Task<> step);
    engine::Task<> AbandonOnError(engine::Task<> step);
    engine::Task<> Open(std::string moduleName);
    void CreateModule(const std::string& moduleName);
    void Assign(const Module& module);
    void StartShow();
    engine::Task<> Show(Module module);
    void AddPanelToLayer(const CModule& module) const;
    void PlaceModalMask() const;

    // Closing
    void CloseModule(const std::string& moduleName);
    void CloseAllWindow();
    void HideCloseGroup(const CModule& opened);
    void StartHide(const Module& module);
    engine::Task<> Hide(Module module);
    void CheckDispose();
    void DisposeModule(const Module& module);

    void GameResize();

    std::weak_ptr<CModule> layerUI;
    std::vector<Module> loadModuleList;  ///< All that are not disposed, in the order of their creation.
    std::map<std::string, ModuleLoadInfo> moduleLoadLogList;
    std::optional<OpenModuleCommand> currentOpenModuleCommand;
    std::deque<OpenModuleCommand> openCommandList;
};

}  // namespace shell
