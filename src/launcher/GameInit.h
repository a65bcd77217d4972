#pragma once

#include <memory>
#include <string>

#include "engine/assets/PlayMode.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Component;
}

namespace launcher {

class PackageStatus;
class VersionCheckModule;
class WelcomeModule;

/// The launcher, and the one behaviour of the scene "Init": it shows the welcome screen, has the asset package made
/// ready and enters the scene "Loading". It lives for the whole run.
class GameInit : public engine::Behaviour {
public:
    engine::PlayMode playMode = engine::PlayMode::EditorSimulate;
    /// Whether UI packages are read by their project paths. The boot copies it.
    bool isUseEditorLoad = true;

    GameInit();
    ~GameInit() override;

    /// Null until the launcher has been created.
    [[nodiscard]] static GameInit* Inst();

    /// Loads the shipped UI package, and makes its component `pkgName` + "Main".
    [[nodiscard]] static engine::ui::Component* CreateModuleUI(const std::string& pkgName);
    /// Enters the loading scene.
    void VersionCheckComplete();

protected:
    void OnCreate() override;

private:
    static void InitArgs();
    void OpenWelcomeWindow();
    void SelectModelHandler(int selectedIndex);
    void CheckVersion();
    void BackToWelcome();

    std::unique_ptr<WelcomeModule> welcomeModule_;
    std::unique_ptr<VersionCheckModule> versionCheckModule_;  ///< Never set: `packageStatus_` does its work.
    std::unique_ptr<PackageStatus> packageStatus_;
};

/// Lets scenes name the launcher, and has the local ad provider show its card.
void RegisterLauncher();

}  // namespace launcher
