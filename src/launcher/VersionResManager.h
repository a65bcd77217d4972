#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/PlayMode.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "frame/MonoSingleton.h"

namespace engine {
class PackageUpdater;
struct PackageSource;
}  // namespace engine

namespace launcher {

/// The steps whose failure keeps the game from starting.
enum class PackageStep { Version, Manifest };

/// Tells host mode which files it need not download.
struct QueryStreamingAssetsFileServices {
    [[nodiscard]] static bool QueryStreamingAssets(std::string_view fileName);
};

/// Makes the asset package ready: set-up, version, manifest, download.
class VersionResManager : public frame::MonoSingleton<VersionResManager> {
public:
    /// The launcher's, copied when the steps start.
    engine::PlayMode playMode = engine::PlayMode::EditorSimulate;
    std::string defaultHostServer;
    std::string fallbackHostServer;
    /// The code modules that an update could replace. All code is compiled in, so nothing reads these.
    std::string hotDllName = "HotFix";
    std::string gameFrameDllName = "GameFrame";
    std::string gameLogicDllName = "GameLogic";
    static constexpr std::array<std::string_view, 3> AOTMetaAssemblyNames{"libc", "libm", "libstdc++"};

    /// Hears every log line of the steps.
    engine::Event<const std::string&> logChangeCall;
    /// All steps are over. After a failed download too: the game then plays with the files it has.
    engine::Event<> versionCheckComplete;
    /// The steps stopped, for this reason; `CheckVersion` may be called again.
    engine::Event<PackageStep, const std::string&> versionCheckFailed;

    VersionResManager();

    /// Whether the settings name an asset server.
    [[nodiscard]] static bool HasHostServer();

    void CheckVersion();
    void VersionResUpdateComplete() const { versionCheckComplete(); }
    /// Logs whatever the debug switch says.
    void VersionLog(const std::string& log) const;
    /// Makes an instance of a loaded template, and logs its name.
    void Handle_Completed(const engine::ObjectTemplate& loaded) const;
    /// The bytes kept for a code module; throws `std::out_of_range` for any other name.
    [[nodiscard]] const std::string& GetAssetData(const std::string& dllName) const { return assetDatas_.at(dllName); }

private:
    [[nodiscard]] engine::PackageSource Source() const;
    engine::Task<> RunSteps();
    engine::Task<> Download(const engine::PackageUpdater& updater);
    void Fail(PackageStep step, const std::string& reason) const;

    std::map<std::string, std::string> assetDatas_;
};

}  // namespace launcher
