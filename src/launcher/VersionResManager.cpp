/*
 * Takes the asset package through set-up, version, manifest and download in one coroutine.
 * CheckVersion fixes the play mode and starts RunSteps, which describes the package through Source
 * and awaits each step in turn. A version or manifest error ends in versionCheckFailed; otherwise
 * the run ends in versionCheckComplete. Progress goes through VersionLog to the engine's log and
 * to logChangeCall.
 */
#include "launcher/VersionResManager.h"

#include "engine/assets/PackageUpdater.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "launcher/GameInit.h"

namespace launcher {

using engine::Instance;
using engine::PlayMode;

namespace {

constexpr std::string_view kHostServerSetting = "hostServer";
constexpr std::string_view kOwnMachine = "http://127.0.0.1:8080/Package/";
constexpr std::chrono::seconds kTimeout{60};
constexpr engine::DownloadLimits kDownloadLimits{.filesAtOnce = 10, .retries = 3, .timeout = kTimeout};

std::string_view ModeText(PlayMode mode) {
    if (mode == PlayMode::EditorSimulate) return "本地模式";
    return mode == PlayMode::Host ? "远端模式" : "离线模式";
}

}  // namespace

// The name is checked first, so a rejected one never reaches the disk. The error_code overload
// makes a file system error count as "not shipped" instead of throwing.
bool QueryStreamingAssetsFileServices::QueryStreamingAssets(std::string_view fileName) {
    std::error_code ignored;
    return engine::IsSafeRelativeName(fileName) &&
           std::filesystem::is_regular_file(Instance<engine::Application>().packageFolder / fileName, ignored);
}

// The fallback defaults to defaultHostServer, which works because that member is declared, and so
// initialised, first. With only hostServer set, both members name the same server.
VersionResManager::VersionResManager()
    : defaultHostServer(Instance<engine::Settings>().Text(kHostServerSetting, kOwnMachine)),
      fallbackHostServer(Instance<engine::Settings>().Text("fallbackHostServer", defaultHostServer)) {}

bool VersionResManager::HasHostServer() {
    // Asked without the default, so kOwnMachine does not count as a server named in the settings.
    return !Instance<engine::Settings>().Text(kHostServerSetting).empty();
}

void VersionResManager::CheckVersion() {
    // The editor load mode reads the files as they lie, so it has no use for a server.
    if (const GameInit* launcher = GameInit::Inst()) {
        // Editor load wins over the launcher's mode: selector position 0 arrives as Host with
        // isUseEditorLoad true, and becomes EditorSimulate. This must precede RunSteps, whose
        // Source call reads playMode.
        playMode = launcher->isUseEditorLoad ? PlayMode::EditorSimulate : launcher->playMode;
    }
    engine::StartTask(this, RunSteps());
}

void VersionResManager::VersionLog(const std::string& log) const {
    engine::LogInfo(log);
    logChangeCall(log);
}

void VersionResManager::Handle_Completed(const engine::ObjectTemplate& loaded) const {
    VersionLog(Instance<engine::Scenes>().Instantiate(loaded).name);
}

engine::PackageSource VersionResManager::Source() const {
    const auto& application = Instance<engine::Application>();
    return {.mode = playMode,
            .builtInFolder = application.packageFolder,
            .downloadFolder = application.dataFolder / "downloads",
            .defaultServer = defaultHostServer,
            .fallbackServer = fallbackHostServer,
            .isShipped = QueryStreamingAssetsFileServices::QueryStreamingAssets};
}

engine::Task<> VersionResManager::RunSteps() {
    // The updater lives in this coroutine's frame, so the reference given to Download stays valid
    // while that is awaited.
    engine::PackageUpdater updater(Source());
    co_await updater.Initialize();
    VersionLog(fmt::format("运行模式设定:{}", ModeText(playMode)));

    PackageStep step = PackageStep::Version;
    try {
        const std::string version = co_await updater.RequestVersion(kTimeout);
        VersionLog("====== 当前版本号 " + version + " ======");
        // Moved on only once the version is known, so the catch below reports the step that was
        // under way.
        step = PackageStep::Manifest;
        auto update = updater.UpdateManifest(version, kTimeout);
        co_await update;
    } catch (const engine::Error& error) {
        Fail(step, error.what());
        co_return;
    }
    VersionLog("====== 获取更新列表成功 ======");
    co_await Download(updater);
    VersionResUpdateComplete();
}

void VersionResManager::Fail(PackageStep step, const std::string& reason) const {
    const std::string_view what = step == PackageStep::Version ? "获取版本号失败" : "获取更新列表失败";
    VersionLog(fmt::format("！！！！！！ {} {} ！！！！！！", what, reason));
    versionCheckFailed(step, reason);
}

// Gives no result to its caller: a failed download is only logged, and RunSteps goes on to
// completion.
engine::Task<> VersionResManager::Download(const engine::PackageUpdater& updater) {
    engine::PackageDownloader downloader = updater.CreateDownloader(kDownloadLimits);
    if (downloader.FileCount() == 0) {
        VersionLog("====== 没有需要更新的资源 ======");
        co_return;
    }
    VersionLog(
        fmt::format("更新资源：==》 文件总数:{0}:::总大小:{1}", downloader.FileCount(), downloader.TotalBytes()));
    // The callbacks are set before Run, so they cover the first file too.
    downloader.onFileFailed = [this](const std::string& name, const std::string& error) {
        VersionLog("更新文件失败: " + name + " size: " + error);
    };
    downloader.onFileStart = [this](const std::string& name, std::uint64_t size) {
        VersionLog(fmt::format("更新文件: {0} size: {1}", name, size));
    };
    const bool succeeded = co_await downloader.Run();
    VersionLog(succeeded ? "====== 资源更新完毕！ ======" : "！！！！！！ 资源更新失败 ！！！！！！");
}

}  // namespace launcher
