#pragma once

#include <any>
#include <string>

#include "shell/modules/ModuleState.h"
#include "shell/modules/PanelBase.h"

namespace tables {
struct ModuleDicVo;
}

namespace shell {

/// One screen of the game, as `GameUIManager` sees it. The module "BagModule" owns the item "BagMain" of the UI package
/// "Bag", and opens and closes that panel by the `frame::IContainer` protocol. Most modules add nothing to this base.
class CModule : public PanelBase, public frame::INotice {
public:
    std::string moduleName;
    std::string pkgName;
    const tables::ModuleDicVo* moduleDicVo = nullptr;
    /// From the request that opened it last. The panel is not given them.
    std::string argsTag;
    std::any args;
    ModuleState state = ModuleState::Create;
    bool needClose = false;  ///< It was closed while it opened.
    /// The manager waits for this before it shows the panel.
    bool isInitDataComplete = false;
    int openCount = 0;
    /// Of the earlier module manager.
    bool isShowAniComplete = false;
    bool isStartupComplete = false;

    /// Registers the package's classes. `loadResCompleteCall` runs when the creation of the panel has ended, in
    /// failure too.
    virtual void CreateUI(engine::Callback<> loadResCompleteCall);
    /// The package is there: starts creating the panel.
    void LoadUIResComplete();

    void Show() override;
    void InitPanel() override { isInitDataComplete = true; }
    void ShowEffect() override;
    void Startup() override;
    void Hide() final;
    void HideEffect() override;
    void Reset() override;
    /// For notices of the module itself, which it hears while it is shown.
    virtual void RegistNotices(bool /*isRegist*/) {}
    virtual void Dispose();

    void SetViewPoint(float x, float y) { panel->SetPosition({x, y}); }
    /// Asks the manager to close it; good as a click handler.
    void CloseModule();
    template <class T>
    static void Regist(std::string_view pkgName, std::string_view resName) {
        Regist(pkgName, resName, []() -> engine::ui::Component* { return engine::ui::Make<T>(); });
    }
    /// For the earlier module manager, once the row is known.
    virtual void InitModuleByConfigDic() {}

    /// "EcsFight" for "EcsFightModule". Throws `Error` for a name without "Module".
    [[nodiscard]] static std::string PackageOf(std::string_view moduleName);

private:
    static void Regist(std::string_view pkgName, std::string_view resName, engine::ui::Component* (*factory)());
    void OnPanelCreated(engine::ui::Object* created);
    [[nodiscard]] bool HasCustomEffects() const;

    engine::Callback<> loadResCompleteCall;
};

}  // namespace shell
