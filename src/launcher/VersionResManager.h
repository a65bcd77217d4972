#pragma once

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

private:
    [[nodiscard]] engine::PackageSource Source() const;
    engine::Task<> RunSteps();
    engine::Task<> Download(const engine::PackageUpdater& updater);
    void Fail(PackageStep step, const std::string& reason) const;
};

}  // namespace launcher
