/*
 * Sets up, draws and ends one run of the game on top of the engine's shared instances. The
 * constructor locks the data folder, mounts the package, loads the settings and wires the layers;
 * Start relies on all that when it opens the saved game and enters the first scene. Quit ends the
 * run and reports a game that could not be saved.
 */
#include "app/Game.h"

#include "app/Wiring.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/platform/PlatformSettings.h"
#include "shell/boot/StartScene.h"

namespace app {

using engine::Application;
using engine::Instance;

// lock_ is the first member, so the folder is taken before its settings are read, and given up
// only after runtime_ is gone.
Game::Game(const GameOptions& options) : lock_(options.dataFolder) {
    auto& application = Instance<Application>();
    // Made absolute, so that a later change of the working directory does not move the saves.
    application.dataFolder = std::filesystem::absolute(options.dataFolder);
    application.packageFolder = Application::DefaultPackageFolder();
    // Looked for before the mount, so that a missing package is told in one plain sentence.
    if (!std::filesystem::exists(application.packageFolder / engine::Manifest::kFileName)) {
        throw engine::Error("There is no asset package in {}.", application.packageFolder.string());
    }
    Instance<engine::AssetPackage>().Mount(application.packageFolder);
    Instance<engine::Settings>().Load(application.dataFolder / "settings.json");
    // A wrong number is refused now, and not by the first event of a won level.
    frame::PlatformSettings::MediaId();
    frame::PlatformSettings::AdId();
    Instance<engine::Random>().Seed(options.seed);
    frame::App::Inst().isDebug = options.debug;
    WireLayers();
}

void Game::Start() {
    Instance<engine::KeyValueStore>().Open(Instance<Application>().dataFolder);
    shell::StartScene::Initialize();
}

void Game::Draw(engine::Renderer& renderer) {
    overlay_.Clear();
    // Without the stage the list stays empty, and the frame is drawn all the same.
    if (engine::Camera::ShowsStage()) Instance<engine::ui::Stage>().Render(overlay_);
    const auto& screen = Instance<engine::Screen>();
    renderer.DrawFrame(screen.Width(), screen.Height(), overlay_);
}

bool Game::WantsFrames() const {
    return runtime_.HasFocus() || Instance<Application>().runInBackground;
}

void Game::Quit() {
    runtime_.Quit();
    // Asked only after runtime_.Quit: what is still unflushed by then was not saved. Until inited
    // is set, nothing is checked.
    if (frame::App::Inst().inited && Instance<engine::KeyValueStore>().HasUnflushedChanges()) {
        throw engine::Error("The game could not be saved in {}.", Instance<Application>().dataFolder.string());
    }
}

}  // namespace app
