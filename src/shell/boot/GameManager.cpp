/*
 * Turns application events into game actions: the back key and a new screen size become notices,
 * while lost focus and quitting lead to a save. Saving waits for the `inited` flag of the boot. A
 * quit first completes the fight, then raises `onQuitting`, and saves last, so that whatever those
 * two steps change is still written.
 */
#include "shell/boot/GameManager.h"

#include "battle/driver/EcsFightManager.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "data/proxies/TimeDataProxy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"
#include "frame/assets/ResUtl.h"

namespace shell {

using engine::Instance;
namespace SystemEvent = frame::SystemEvent;

void GameManager::ScaleTime(float value) {
    Instance<engine::Time>().timeScale = value;
}

void GameManager::NewGame() {
    // The file is reset before the proxies reload, so they don't pick up the old progress again.
    // The notices follow once the data is new, since their receivers may read it.
    data::DataFileManager::Inst().ResetFile();
    data::DataProxyManager::Inst().Reload();
    // Time stays paused until `GameSceneManager` opens the screens of a battle scene.
    data::TimeDataProxy::Inst().PauseTime();
    frame::ResUtl::ResetModelPool();
    SendNotice(SystemEvent::GAME_NEW);
    SendNotice(SystemEvent::OPEN_MODULE, frame::ModuleName::CreateRole);
    SendNotice(SystemEvent::OPEN_SCENE, frame::SceneName::Loading);
}

void GameManager::OnCreate() {
    MonoSingleton::OnCreate();
    Instance<engine::Application>().runInBackground = true;
    // Errors that nobody handled end up as warnings in the log.
    Instance<engine::Log>().onUnhandledError.Add({this, &GameManager::OnUnhandledExceptionEventHandler});
}

void GameManager::OnUpdate() {
    if (Instance<engine::Input>().KeyPressed(engine::Key::Back)) SendNotice(frame::NoticeEvent::OPEN_QUIT_MODULE);
    const engine::Vector2 size = Instance<engine::Screen>().Size();
    // Stores the new size and compares the old one in a single step. `screenSize_` starts at 0, so
    // the first update with a real size sends the notice as well.
    if (std::exchange(screenSize_, size) != size) SendNotice(SystemEvent::GAME_RESIZE);
}

void GameManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) Save();
}

/// The game runs on without the focus, so the save at its loss may be long past.
void GameManager::OnQuit() {
    // A win still waiting for its result would be lost. It comes first: the result panel pays on `onQuitting`.
    if (frame::App::Inst().inited) engine::Guarded([] { battle::EcsFightManager::Inst().CompleteFight(); });
    engine::Guarded(onQuitting);
    Save();
}

void GameManager::OnUnhandledExceptionEventHandler(const std::string& error) {
    frame::LogUtl::LogWarning("OnUnhandledExceptionEventHandler: " + error);
}

void GameManager::Save() {
    if (frame::App::Inst().inited) data::DataFileManager::Inst().SaveFile();
}

}  // namespace shell
