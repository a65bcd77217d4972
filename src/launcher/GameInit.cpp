/*
 * Runs the launcher from the welcome screen to the scene "Loading". OnCreate publishes the
 * instance, sets the engine up and opens the welcome window, whose choice reaches
 * SelectModelHandler. From there CheckVersion starts the package steps, and their events lead
 * either to VersionCheckComplete or to the failure page, which offers a retry or the way back.
 */
#include "launcher/GameInit.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Theme.h"
#include "launcher/CounselCard.h"
#include "launcher/PackageStatus.h"
#include "launcher/UI_WelcomeMain.h"
#include "launcher/VersionCheckModule.h"
#include "launcher/VersionResManager.h"
#include "launcher/WelcomeBinder.h"
#include "launcher/WelcomeModule.h"

namespace launcher {

using engine::Instance;
using engine::PlayMode;

namespace {

constexpr const char* kFontName = "ARLRDBD";

using Launcher = engine::Handle<GameInit>;

// Position 1 gives Offline and 2 gives EditorSimulate. Position 0, kEditorLoad, falls to Host
// here, but isUseEditorLoad is then true and overrides the mode when VersionResManager copies it.
PlayMode PlayModeAt(int selectedIndex) {
    switch (selectedIndex) {
        case WelcomeModule::kOffline: return PlayMode::Offline;
        case WelcomeModule::kEditorSimulate: return PlayMode::EditorSimulate;
        default: return PlayMode::Host;
    }
}

}  // namespace

// Defined here because the header only forward-declares the classes its unique_ptr members hold,
// and destroying those needs the complete types.
GameInit::GameInit() = default;
GameInit::~GameInit() = default;

GameInit* GameInit::Inst() {
    return Instance<Launcher>().Get();
}

void GameInit::OnCreate() {
    Instance<Launcher>() = this;
    Object().KeepAcrossScenes();
    InitArgs();
    OpenWelcomeWindow();
}

void GameInit::InitArgs() {
    Instance<engine::Application>().targetFrameRate = 60;
    Instance<engine::Input>().SetMultiTouch(true);
    Instance<engine::ui::Theme>().defaultFont = kFontName;
    Instance<engine::ui::Stage>().SetDesignSize({720, 1280});
}

void GameInit::OpenWelcomeWindow() {
    // The binder runs before the component is made, since the result is cast to UI_WelcomeMain.
    WelcomeBinder::BindAll();
    welcomeModule_ = std::make_unique<WelcomeModule>(CreateModuleUI("Welcome")->Cast<UI_WelcomeMain>());
    welcomeModule_->Show({this, &GameInit::SelectModelHandler});
}

engine::ui::Component* GameInit::CreateModuleUI(const std::string& pkgName) {
    engine::ui::Package::Add(pkgName);
    // "Welcome" loads the package "Welcome" and makes its component "WelcomeMain".
    return &engine::ui::Package::CreateObject(pkgName, pkgName + "Main")->Cast<engine::ui::Component>();
}

void GameInit::SelectModelHandler(int selectedIndex) {
    isUseEditorLoad = selectedIndex == WelcomeModule::kEditorLoad;
    playMode = PlayModeAt(selectedIndex);
    CheckVersion();
}

void GameInit::CheckVersion() {
    if (!packageStatus_) {
        // Made once and kept, so a retry, which comes back into this method, reuses the same
        // panel.
        packageStatus_ = std::make_unique<PackageStatus>(engine::Callback<>(this, &GameInit::CheckVersion),
                                                         engine::Callback<>(this, &GameInit::BackToWelcome));
    }
    packageStatus_->ShowWorking();
    auto& steps = VersionResManager::Inst();
    // Both handlers are in place before the steps start, so an early result is not missed.
    steps.versionCheckComplete.Add({this, &GameInit::VersionCheckComplete});
    steps.versionCheckFailed.Add({packageStatus_.get(), &PackageStatus::ShowFailure});
    steps.CheckVersion();
    welcomeModule_->Hide();
}

/// With the server out of reach, this is the way to the offline game.
void GameInit::BackToWelcome() {
    packageStatus_->Hide();
    welcomeModule_->ShowAgain();
}

void GameInit::VersionCheckComplete() {
    // The welcome screen loaded the shipped kit; the game's screens are to use the server's.
    if (VersionResManager::Inst().playMode == PlayMode::Host) engine::ui::Package::Remove(kKitPackage);
    try {
        Instance<engine::Scenes>().Load("Loading");
    } catch (const engine::Error& error) {
        // The panel stays up with the error, because the throw skips the Hide below.
        if (packageStatus_) packageStatus_->ShowFailure(PackageStep::Manifest, error.what());
        throw;
    }
    if (packageStatus_) packageStatus_->Hide();
    if (versionCheckModule_) versionCheckModule_->Hide();
}

void RegisterLauncher() {
    Instance<engine::BehaviourRegistry>().Add<GameInit>();
    Instance<engine::Services>().ads =
        std::make_unique<engine::LocalAds>([] { return std::make_unique<CounselCard>(); });
}

}  // namespace launcher
