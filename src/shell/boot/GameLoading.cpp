/*
 * Runs the start-up as a chain: configuration, managers, saved data, application settings,
 * interface, and then the game. Two links are callbacks: `LoadConfig` is given `Boot`, and the
 * loading of the common package starts `EnterGame`. That last stage is a coroutine, which chooses
 * the first screen or scene and then waits before it does the remaining work. Screens and scenes
 * are asked for by notice, so the managers that answer are brought up first.
 */
#include "shell/boot/GameLoading.h"

#include "battle/driver/EcsFightManager.h"
#include "data/SoundUtl.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "engine/platform/Application.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Theme.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/MonoUtl.h"
#include "frame/Names.h"
#include "frame/assets/ResManager.h"
#include "frame/cameras/CameraManager.h"
#include "launcher/GameInit.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/GameSceneManager.h"
#include "shell/boot/VersionMigration.h"
#include "shell/common/CommonBinder.h"
#include "shell/loading/LoadingBarModule.h"
#include "shell/messages/UIPoolUtl.h"
#include "shell/modules/GameUIManager.h"
#include "tables/DicManager.h"
#include "tables/GameConfigManager.h"

namespace shell {

using data::PlayerDataProxy;
using frame::App;
namespace ModuleName = frame::ModuleName;
namespace SystemEvent = frame::SystemEvent;

void GameLoading::OnCreate() {
    MonoSingleton::OnCreate();
    // Without a launcher the flag keeps the value it had.
    if (const auto* launcher = launcher::GameInit::Inst()) App::Inst().isUseEditorLoad = launcher->isUseEditorLoad;
    try {
        tables::GameConfigManager::Inst().LoadConfig(&GameLoading::Boot);
    } catch (const engine::Error& error) {
        throw engine::FatalError(error.what());  // Better one message than a loading screen that never ends.
    }
}

void GameLoading::Boot() {
    // These calls are made only to bring the managers into being. `GameSceneManager`, for one,
    // must be listening before `EnterGame` sends OPEN_SCENE.
    GameSceneManager::Inst();
    GameUIManager::Inst();
    GameManager::Inst();
    static_cast<void>(tables::DicManager::Inst());
    data::SoundUtl::Inst();
    LoadSavedData();
    InitApp();
    PreloadUI();
}

void GameLoading::LoadSavedData() {
    // Runs before any saved data is read, because it may delete part of it.
    const Migration migration = MigrateStore();
    auto& player = PlayerDataProxy::Inst();
    // The `|=` keeps a reward flag that is already set, even when this launch migrated nothing.
    player.hasUpdateReward |= migration.isUpdated;
    player.hasDeleteReward |= migration.isWiped;

    data::DataFileManager::Inst().InitData();
    data::DataProxyManager::Inst().InitData();
    frame::LogUtl::LogFramework("存档加载完毕！");
    // Comes after `InitData`, so that the reset works on the loaded player and is not overwritten
    // by the load.
    if (player.hasDeleteReward) player.ResetNatural();
}

void GameLoading::InitApp() {
    App::Inst().stage = &engine::Instance<engine::ui::Stage>();
    // If the clip can't be loaded, the theme keeps both its click sound and its volume.
    if (auto click =
            frame::ResManager::Inst().LoadAssetSync<engine::AudioClip>("Assets/AssetBundles/Sounds/Click.wav")) {
        auto& theme = engine::Instance<engine::ui::Theme>();
        theme.clickSound = std::move(click);
        theme.soundVolume = PlayerDataProxy::Inst().EffectVoice();
    }
    frame::LogUtl::LogFramework(
        fmt::format("InitApp: complete! targetFrameRate {}", engine::Instance<engine::Application>().targetFrameRate));
}

void GameLoading::PreloadUI() {
    SendNotice(SystemEvent::OPEN_MODULE, ModuleName::Layer);
    SendNotice(SystemEvent::OPEN_MODULE_TAG, ModuleName::LoadingBar, LoadingBarModule::kAutoRun);
    CommonBinder::BindAll();
    // The task has no owner: it outlives this scene.
    frame::ResManager::Inst().LoadUIRes(frame::PackageName::Common, [] { engine::StartTask(EnterGame()); });
}

engine::Task<> GameLoading::EnterGame() {
    // `GameManager` saves only once this is set. A quit or a loss of focus earlier in the boot
    // therefore writes nothing over the player's save.
    App::Inst().inited = true;
    frame::MonoUtl::Inst();
    frame::CameraManager::Inst();
    UIPoolUtl::Inst();
    SendNotice(frame::NoticeEvent::LOADING_RUN_END_AND_WAIT, 100, 0.3F);
    // A player who has a save but no first general is sent to role creation too.
    if (PlayerDataProxy::Inst().IsNewPlayer() || !data::GeneralDataProxy::Inst().firstGeneralVo) {
        SendNotice(SystemEvent::OPEN_MODULE, ModuleName::CreateRole);
    } else {
        SendNotice(SystemEvent::OPEN_SCENE, frame::SceneName::EcsFight);
    }

    // Real time, so the wait does not depend on the game's time scale.
    auto settled = engine::WaitRealSeconds(1);
    co_await settled;
    if (PlayerDataProxy::Inst().hasUpdateReward) SendNotice(SystemEvent::OPEN_MODULE, ModuleName::UpdateReward);
    // A fight that is already running keeps its own music.
    if (!battle::EcsFightManager::Inst().isRunning) data::SoundUtl::Inst().PlayeNormalBGM(frame::SoundName::GameBGM);

    // Holds the report about damaged files back until the loading bar is gone and can't cover it.
    auto uncovered = engine::WaitUntil([] { return !GameUIManager::Inst().HasOpen(ModuleName::LoadingBar); });
    co_await uncovered;
    data::DataFileManager::Inst().TellOfDamage();
}

}  // namespace shell
