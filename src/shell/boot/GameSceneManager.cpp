/*
 * Handles a scene change in two halves around the load. `ChangeScene` closes the screens of the
 * loaded scenes and raises the loading bar, then starts `Switch`, which waits for the interface to
 * be idle, loads, and calls `OpenScreens`. That last step opens the battle screens where they
 * apply and takes the bar down. `LoadScene` uses only the second half.
 */
#include "shell/boot/GameSceneManager.h"

#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "data/SoundUtl.h"
#include "data/proxies/TimeDataProxy.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"
#include "shell/modules/GameUIManager.h"

namespace shell {

namespace ModuleName = frame::ModuleName;
namespace SceneName = frame::SceneName;
namespace SystemEvent = frame::SystemEvent;

namespace {
// EcsFightSubScene is not among these, so loading it opens no battle screens and does not restart
// time or music.
bool IsBattleScene(std::string_view name) {
    return name == SceneName::Fight || name == SceneName::Fight3D || name == SceneName::EcsFight;
}
}  // namespace

void GameSceneManager::DoRegistNotice(bool isRegist) {
    RegistNotice(isRegist, SystemEvent::OPEN_SCENE, this, &GameSceneManager::ChangeScene);
}

void GameSceneManager::ChangeScene(const std::string& sceneName) {
    const std::vector<std::string> loaded = engine::Instance<engine::Scenes>().LoadedNames();
    // Only a log line: a scene that is already loaded is still closed and loaded again.
    if (std::ranges::count(loaded, sceneName) > 0) frame::LogUtl::LogFramework("Scene: " + sceneName + " is loaded");
    // Runs once for each loaded scene, so with two of them the closing notices and the request for
    // the bar go out twice.
    for (const std::string& name : loaded) {
        SendNotice(SystemEvent::SCENE_CLOSEING, name);
        CloseScreens(name);
    }
    engine::StartTask(this, Switch(sceneName));
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the first wait.
engine::Task<> GameSceneManager::Switch(std::string sceneName) {
    // Loading takes one long frame: the bar should be on the screen by then.
    auto covered = engine::WaitUntil([] { return GameUIManager::Inst().IsIdle(); });
    co_await covered;

    // The sub-scene is added beside what is loaded; any other scene takes its place.
    const auto mode =
        sceneName == SceneName::EcsFightSubScene ? engine::SceneLoad::Additive : engine::SceneLoad::Replace;
    auto load = engine::Instance<engine::Scenes>().LoadAsync(sceneName, mode);
    co_await load;
    OpenScreens(sceneName);
}

engine::Task<> GameSceneManager::LoadScene(std::string sceneName) {
    // The progress jumps from 0 to 1, with no values in between.
    loadingProgress = 0;
    auto load = engine::Instance<engine::Scenes>().LoadAsync(sceneName);
    co_await load;
    loadingProgress = 1;
    currentScene = sceneName;
    OpenScreens(sceneName);
}

void GameSceneManager::CloseScreens(const std::string& sceneName) {
    if (IsBattleScene(sceneName)) {
        SendNotice(SystemEvent::CLOSE_MODULE, ModuleName::Login);
        SendNotice(SystemEvent::CLOSE_MODULE, ModuleName::GameTop);
    }
    SendNotice(SystemEvent::CLOSE_ALL_WINDOW);
    SendNotice(SystemEvent::OPEN_MODULE, ModuleName::LoadingBar);
}

void GameSceneManager::OpenScreens(const std::string& sceneName) {
    if (IsBattleScene(sceneName)) {
        for (const char* module : {ModuleName::GameTop, ModuleName::EcsFight, ModuleName::Guide}) {
            SendNotice(SystemEvent::OPEN_MODULE, module);
        }
        // Ends the pause that `GameManager::NewGame` began.
        data::TimeDataProxy::Inst().RecoverTime();
        battle::EcsFightManager::Inst().Init();
        data::SoundUtl::Inst().PlayeNormalBGM(frame::SoundName::GameBGM);
    }
    GameUIManager::Inst().CancelOpens(ModuleName::LoadingBar);  // A bar that opened after this would never close.
    SendNotice(SystemEvent::CLOSE_MODULE, ModuleName::LoadingBar);
    SendNotice(SystemEvent::SCENE_OPEN_COMPLETE, sceneName);
}

}  // namespace shell
