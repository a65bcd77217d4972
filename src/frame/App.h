#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/PlayMode.h"
#include "frame/Singleton.h"

namespace engine::ui {
class Component;
}

namespace frame {

/// The state and switches of the whole application.
struct App : Singleton<App> {
    /// The UI root, once the boot has set it.
    engine::ui::Component* stage = nullptr;
    /// The boot is through. Until then nothing is saved and no battle runs.
    bool inited = false;
    /// The quit sequence has begun.
    bool isReadyExit = false;
    /// What the loading bar shows, in percent.
    float loadingProgress = 0;
    /// Logging, the developer's controls and videos that reward at once. Only a driven run can turn it on.
    bool isDebug = false;
    /// UI packages are added by their path and not through the asset loader.
    bool isUseEditorLoad = false;
    engine::PlayMode playMode{};
    /// There is no editor: only tests set this.
    bool isEditor = false;

    [[nodiscard]] static const std::string& version();
    [[nodiscard]] static const std::string& packageName();
    /// The address of the assets inside a phone's application archive.
    [[nodiscard]] static std::string dataPath();
    /// The read-only files shipped with the program.
    [[nodiscard]] static const std::filesystem::path& streamingAssetsPath();
    /// The player's data folder.
    [[nodiscard]] static const std::filesystem::path& saveDataPath();
};

}  // namespace frame
